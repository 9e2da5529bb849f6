#include "ui/Bitmaps/BitmapLoader.h"

#include <exception>
#include <map>

#include "core/Log.h"
#include "engine/services/AssetLoader.h"

namespace rf {
namespace {

AssetLoader* gService = nullptr;

// Pictures decoded ahead, by path: a result waits here for its load, or a load for its result.
struct Ahead {
  bool arrived = false;
  ImageResult result;
  std::function<void(ImageResult&)> taker;
};
std::map<std::string, Ahead> gAhead;
unsigned gServiceSerial = 0;  // results of an earlier service's reads are not taken

// Names are joined to folders as plain text, so "images/" + "/avatars/x.png" doubles a separator;
// both spellings name the same file.
std::string joined(std::string_view name) {
  std::string path = std::string(BitmapLoader::kFolder) + std::string(name);
  for (auto at = path.find("//"); at != std::string::npos; at = path.find("//")) path.erase(at, 1);
  return path;
}

}  // namespace

void BitmapLoader::setService(AssetLoader* loader) {
  gService = loader;
  gAhead.clear();
  ++gServiceSerial;
}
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
  auto deliver = [finish, name = name_](ImageResult& result) {
    if (!result.ok || result.image.empty()) {
      log::error("image unreadable: " + name + " (" + result.error + ")");
      finish(nullptr);
      return;
    }
    auto& pixels = result.image;  // the result is this load's alone: its pixels are taken, not copied
    auto image = std::make_shared<Image>(pixels.width, pixels.height, std::move(pixels.rgba),
                                         BitmapLoader::kArtDensity);
    image->setReload(std::move(result.reload));
    finish(std::move(image));
  };
  const std::string path = joined(name_);
  const auto ahead = gAhead.find(path);
  if (ahead == gAhead.end() || ahead->second.taker) {  // not decoded ahead, or already promised
    gService->loadImage(path, std::move(deliver));
  } else if (ahead->second.arrived) {
    ImageResult result = std::move(ahead->second.result);
    gAhead.erase(ahead);
    deliver(result);
  } else {
    ahead->second.taker = std::move(deliver);
  }
}

void BitmapLoader::decodeAhead(const std::vector<std::string>& names) {
  if (!gService) return;
  for (const auto& name : names) {
    std::string path = joined(name);
    if (!gAhead.try_emplace(path).second) continue;
    gService->loadImage(path, [path, serial = gServiceSerial](ImageResult& result) {
      const auto ahead = gAhead.find(path);
      if (serial != gServiceSerial || ahead == gAhead.end()) return;  // forgotten
      if (!ahead->second.taker) {
        ahead->second.arrived = true;
        ahead->second.result = std::move(result);
        return;
      }
      auto take = std::move(ahead->second.taker);
      gAhead.erase(ahead);
      take(result);
    });
  }
}

void BitmapLoader::forgetAhead(const std::vector<std::string>& names) {
  for (const auto& name : names) {
    const auto ahead = gAhead.find(joined(name));
    // A load waiting on its result is left to it: the result goes to it, or is dropped with it.
    if (ahead != gAhead.end() && !ahead->second.taker) gAhead.erase(ahead);
  }
}

}  // namespace rf
