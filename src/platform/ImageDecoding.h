#pragma once
// PNG and JPEG bytes to premultiplied pixels. Safe to call from any thread.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/PixelImage.h"

namespace rf {

// False with the reason in `error` when the bytes are not a picture this build can read.
bool decodePicture(const std::vector<std::uint8_t>& bytes, PixelImage& out, std::string& error);
// Reads and decodes the picture file at `file` again, for an image whose pixels were let go:
// its premultiplied rows into `rgba`; false when the file cannot be read or decoded.
bool decodePictureFile(const std::string& file, std::vector<std::uint8_t>& rgba);
// The width and height a PNG or JPEG file declares, read from its header without decoding it;
// false when the bytes are neither or the header is cut short.
bool pictureSize(const std::vector<std::uint8_t>& bytes, int& width, int& height);
// Multiplies colour by alpha in place (straight to premultiplied).
void premultiply(PixelImage& image);
// Writes premultiplied pixels as a PNG file (for screenshots); false on failure.
bool writePng(const PixelImage& image, const std::string& path, std::string& error);

}  // namespace rf
