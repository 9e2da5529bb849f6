/*
 * Picture bytes can take two ways: pictureSize() reads only the headers, by hand, while
 * decodePicture() has SDL_image decode them, packs the rows as RGBA and premultiplies.
 * decodePictureFile() loads a file and goes the second way, and writePng() reverses it. No
 * function here keeps state of its own between calls.
 */
#include "platform/ImageDecoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace rf {

namespace {
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The caller checks that both bytes exist. Bytes 0x02 0x80 give 640.
int bigEndian16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] << 8 | b[at + 1]; }

// The 24 bytes are the signature (8), the chunk's length (4), its name (4), the width (4) and the
// height (4). Sizes of 0 or above 32767 are refused, and the outputs are set only on success.
bool pngSize(const std::vector<std::uint8_t>& b, int& width, int& height) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The signature, then the first chunk, which is always the header: length, "IHDR", width, height.
  if (b.size() < 24 || std::memcmp(b.data(), kSignature, sizeof kSignature) != 0) return false;
  if (std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
  const long w = static_cast<long>(bigEndian16(b, 16)) << 16 | bigEndian16(b, 18);
  const long h = static_cast<long>(bigEndian16(b, 20)) << 16 | bigEndian16(b, 22);
  if (w <= 0 || h <= 0 || w > 0x7fff || h > 0x7fff) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// A start-of-frame marker: C0 to CF, except C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic coding conditions).
bool isFrameStart(std::uint8_t marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool jpegSize(const std::vector<std::uint8_t>& b, int& width, int& height) {
  if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return false;
  std::size_t at = 2;
  // Four bytes must remain: the marker's two and the length's two.
  while (at + 4 <= b.size()) {
    if (b[at] != 0xff) return false;
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // markers without a length
      at += 2;
      continue;
    }
    if (marker == 0xd9 || marker == 0xda) return false;  // the end, or the scan, before any frame
    const std::size_t length = static_cast<std::size_t>(bigEndian16(b, at + 2));
    if (length < 2) return false;
    if (isFrameStart(marker)) {
      // Length, sample precision, height, width.
      if (at + 9 > b.size()) return false;
      height = bigEndian16(b, at + 5);
      width = bigEndian16(b, at + 7);
      return width > 0 && height > 0;
    }
    // The length counts its own two bytes but not the marker's. A segment at 2 with length 16 puts
    // the next marker at 20; a length below 2 was refused above as impossible.
    at += 2 + length;
  }
  return false;
}

}  // namespace

bool decodePictureFile(const std::string& file, std::vector<std::uint8_t>& rgba) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  PixelImage image;
  std::string ignored;
  if (!decodePicture(bytes, image, ignored)) return false;
  rgba = std::move(image.rgba);
  return true;
}

bool pictureSize(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
  return pngSize(bytes, width, height) || jpegSize(bytes, width, height);
}

void premultiply(PixelImage& image) {
  std::uint8_t* p = image.rgba.data();
  for (std::size_t i = 0, n = image.rgba.size(); i < n; i += 4) {
    unsigned a = p[i + 3];
    if (a == 255) continue;
    // Adding 127 rounds to the nearest: colour 201 at alpha 128 is 25728 / 255 = 100.9, stored as
    // 101. Alpha 0 turns the colour to 0.
    for (int c = 0; c < 3; ++c) p[i + c] = static_cast<std::uint8_t>((p[i + c] * a + 127) / 255);
  }
}

bool decodePicture(const std::vector<std::uint8_t>& bytes, PixelImage& out, std::string& error) {
  if (bytes.empty()) {
    error = "empty file";
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Both checks put the stream back where it was, so the load below starts at the first byte.
  bool known = IMG_isPNG(rw) || IMG_isJPG(rw);
  if (!known) {
    SDL_RWclose(rw);
    error = "not a PNG or JPEG picture";
    return false;
  }
  // The 1 hands the stream over to the loader, which closes it even on failure; only the branch
  // above closes it itself.
  Surface loaded(IMG_Load_RW(rw, 1));
  if (!loaded) {
    error = IMG_GetError();
    return false;
  }
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine.
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    error = SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  // Copied row by row, because a surface's rows may be padded beyond width * 4 bytes.
  for (int y = 0; y < out.height; ++y) {
    std::memcpy(&out.rgba[static_cast<std::size_t>(y) * out.width * 4],
                src + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(out.width) * 4);
  }
  premultiply(out);
  return true;
}

bool writePng(const PixelImage& image, const std::string& path, std::string& error) {
  // PNG stores straight alpha: undo the premultiplication.
  std::vector<std::uint8_t> straight(image.rgba);
  for (std::size_t i = 0; i < straight.size(); i += 4) {
    unsigned a = straight[i + 3];
    // At alpha 0 the colour is lost and cannot be recovered; at 255 it never changed.
    if (a == 0 || a == 255) continue;
    // Half of alpha is added to round: 101 at alpha 128 returns to 201. The cap holds a colour
    // greater than its alpha at 255.
    for (int c = 0; c < 3; ++c)
      straight[i + c] = static_cast<std::uint8_t>(std::min(255u, (straight[i + c] * 255 + a / 2) / a));
  }
  // The surface borrows the pixels of `straight`, which must outlive it.
  Surface s(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  if (IMG_SavePNG(s.get(), path.c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace rf
