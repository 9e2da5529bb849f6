#pragma once
// Where designed clips get their pictures, by path under the image folder. The platform
// decodes files; MemoryImages serves tests and pictures made in code.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/display/Image.h"

namespace rf {

struct MissingAsset : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ImageSource {
 public:
  virtual ~ImageSource() = default;
  // The picture at `path`; throws MissingAsset when there is none. A source may free a picture
  // nothing holds, so a caller keeps the pointer for as long as it reads the picture.
  virtual std::shared_ptr<Image> image(std::string_view path) = 0;
};

class MemoryImages final : public ImageSource {
 public:
  void add(std::string path, std::shared_ptr<Image> image) { images_[std::move(path)] = std::move(image); }
  // Unknown paths get a transparent picture of this size instead of failing.
  void setFallback(int width, int height) { fallbackW_ = width, fallbackH_ = height; }
  std::shared_ptr<Image> image(std::string_view path) override {
    if (auto it = images_.find(std::string(path)); it != images_.end()) return it->second;
    if (fallbackW_ > 0) return images_[std::string(path)] = Image::create(fallbackW_, fallbackH_);
    throw MissingAsset("no image \"" + std::string(path) + "\"");
  }

 private:
  std::map<std::string, std::shared_ptr<Image>> images_;
  int fallbackW_ = 0, fallbackH_ = 0;
};

}  // namespace rf
