#pragma once
// An asset loader for tests: files and pictures are put in by hand, and callbacks wait until
// poll(), as they would for real. A path with no entry fails with "not found".
#include <deque>
#include <map>
#include <string>

#include "engine/services/AssetLoader.h"

namespace rf {

class FakeAssetLoader final : public AssetLoader {
 public:
  void putFile(const std::string& path, std::string text) { files_[path] = {text.begin(), text.end()}; }
  void putImage(const std::string& path, PixelImage image) { images_[path] = std::move(image); }

  void loadFile(std::string path, FileDone done) override;
  void loadImage(std::string path, ImageDone done) override;
  void decodeImage(std::vector<std::uint8_t> bytes, ImageDone done) override;
  int poll() override;
  int pending() const override { return static_cast<int>(queue_.size()); }

  const std::vector<std::string>& requested() const { return requested_; }

 private:
  std::map<std::string, std::vector<std::uint8_t>> files_;
  std::map<std::string, PixelImage> images_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::string> requested_;
};

}  // namespace rf
