#include "platform/DesktopImageSource.h"

#include <fstream>
#include <iterator>

#include "engine/services/AssetLoader.h"
#include "platform/ImageDecoding.h"

namespace rf {

std::shared_ptr<Image> DesktopImageSource::image(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  std::string name(path);
  if (!isSafeAssetPath(name)) throw MissingAsset("no image \"" + name + "\"");
  std::ifstream in(folder_ + "/" + name, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PixelImage pixels;
  std::string error;
  if (!in.is_open() || !decodePicture(bytes, pixels, error)) {
    throw MissingAsset("no image \"" + name + "\"" + (error.empty() ? "" : ": " + error));
  }
  auto image = std::make_shared<Image>(pixels.width, pixels.height, std::move(pixels.rgba), density_);
  cache_.emplace(name, image);
  return image;
}

}  // namespace rf
