#include "ui/Bitmaps/BitmapLoader.h"

#include <exception>

#include "core/Log.h"
#include "engine/services/AssetLoader.h"

namespace rf {
namespace {

AssetLoader* gService = nullptr;

// Names are joined to folders as plain text, so "images/" + "/avatars/x.png" doubles a separator;
// both spellings name the same file.
std::string joined(std::string_view name) {
  std::string path = std::string(BitmapLoader::kFolder) + std::string(name);
  for (auto at = path.find("//"); at != std::string::npos; at = path.find("//")) path.erase(at, 1);
  return path;
}

}  // namespace

void BitmapLoader::setService(AssetLoader* loader) { gService = loader; }
AssetLoader* BitmapLoader::service() { return gService; }

bool isImageKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

void BitmapLoader::loadBitmap(std::string name, Done done) {
  name_ = std::move(name);
  done_ = std::move(done);
  const int serial = ++serial_;
  auto finish = [weak = weak_from_this(), serial](std::shared_ptr<Image> image) {
    auto self = weak.lock();
    if (!self || self->disposed || serial != self->serial_) return;
    // Taken out first: a completion that holds its own loader would otherwise keep both alive.
    auto done = std::move(self->done_);
    self->done_ = nullptr;
    try {
      if (done) done(std::move(image));
    } catch (const std::exception& e) {
      log::error("image completion failed for " + self->name_ + ": " + e.what());
    }
  };
  if (!gService) {
    log::error("image unreadable: " + name_ + " (no loader)");
    finish(nullptr);
    return;
  }
  gService->loadImage(joined(name_), [finish, name = name_](ImageResult& result) {
    if (!result.ok || result.image.empty()) {
      log::error("image unreadable: " + name + " (" + result.error + ")");
      finish(nullptr);
      return;
    }
    auto& pixels = result.image;
    // Moved, not copied: a large sheet would otherwise be held twice until the result goes.
    auto image = std::make_shared<Image>(pixels.width, pixels.height, std::move(pixels.rgba),
                                         BitmapLoader::kArtDensity);
    image->setReload(std::move(result.reload));
    finish(std::move(image));
  });
}

}  // namespace rf
