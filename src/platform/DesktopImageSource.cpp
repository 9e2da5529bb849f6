/*
 * Hands out one shared Image per path while anyone holds it. The cache keeps weak pointers, so it
 * never keeps a picture alive, and an expired entry is replaced at the next ask. Where the size
 * can be read from the bytes, decoding waits; otherwise the picture is decoded at once.
 */
#include "platform/DesktopImageSource.h"

#include <fstream>
#include <iterator>

#include "engine/services/AssetLoader.h"
#include "platform/ImageDecoding.h"

namespace rf {

namespace {

// A file that cannot be opened gives an empty vector and no error of its own.
std::vector<std::uint8_t> readBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::shared_ptr<Image> DesktopImageSource::image(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) {
    if (auto held = it->second.lock()) return held;
  }
  std::string name(path);
  if (!isSafeAssetPath(name)) throw MissingAsset("no image \"" + name + "\"");
  const std::string file = folder_ + "/" + name;
  // Captures the file name by value, since the image may call this long after image() has
  // returned.
  Image::Reload reload = [file](std::vector<std::uint8_t>& rgba) { return decodePictureFile(file, rgba); };
  const std::vector<std::uint8_t> bytes = readBytes(file);
  int width = 0, height = 0;
  std::shared_ptr<Image> image;
  if (pictureSize(bytes, width, height)) {
    image = Image::decodedLater(width, height, density_, std::move(reload));
  } else {
    PixelImage pixels;
    std::string error;
    if (!decodePicture(bytes, pixels, error)) {
      throw MissingAsset("no image \"" + name + "\"" + (error.empty() ? "" : ": " + error));
    }
    image = std::make_shared<Image>(pixels.width, pixels.height, std::move(pixels.rgba), density_);
    image->setReload(std::move(reload));
  }
  // Reached only on success, so a path that threw is tried afresh next time.
  cache_[name] = image;
  return image;
}

}  // namespace rf
