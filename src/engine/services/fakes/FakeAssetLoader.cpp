#include "engine/services/fakes/FakeAssetLoader.h"

namespace rf {

void FakeAssetLoader::loadFile(std::string path, FileDone done) {
  requested_.push_back(path);
  FileResult r;
  r.path = path;
  auto it = isSafeAssetPath(path) ? files_.find(path) : files_.end();
  if (it == files_.end()) {
    r.error = "not found: " + path;
  } else {
    r.ok = true;
    r.bytes = it->second;
  }
  queue_.push_back([r = std::move(r), done = std::move(done)]() mutable { done(r); });
}

void FakeAssetLoader::loadImage(std::string path, ImageDone done) {
  requested_.push_back(path);
  ImageResult r;
  r.path = path;
  auto it = isSafeAssetPath(path) ? images_.find(path) : images_.end();
  if (it == images_.end()) {
    r.error = "not found: " + path;
  } else {
    r.ok = true;
    r.image = it->second;
  }
  queue_.push_back([r = std::move(r), done = std::move(done)]() mutable { done(r); });
}

void FakeAssetLoader::decodeImage(std::vector<std::uint8_t>, ImageDone done) {
  // Pictures come ready made through putImage; bytes never decode here.
  ImageResult r;
  r.ok = false;
  r.error = "not a picture";
  queue_.push_back([r = std::move(r), done = std::move(done)]() mutable { done(r); });
}

int FakeAssetLoader::poll() {
  // Callbacks may load more; those wait for the next poll, as with the real loader.
  std::deque<std::function<void()>> now;
  now.swap(queue_);
  for (auto& fn : now) fn();
  return static_cast<int>(now.size());
}

}  // namespace rf
