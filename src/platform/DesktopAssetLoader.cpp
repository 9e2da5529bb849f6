/*
 * Every load becomes a job: submit() queues it, a worker in work() runs it and gets back a closure
 * holding the result, and poll() runs that closure on the game thread. One mutex guards the job
 * queue, the finished queue, the pending count and the stop flag, and is never held while a job or
 * callback runs. With several workers, callbacks come in the order jobs finish, which need not be
 * the order they were asked for.
 */
#include "platform/DesktopAssetLoader.h"

#include <SDL.h>

#include <fstream>
#include <iterator>

#include "platform/ImageDecoding.h"

namespace rf {

DesktopAssetLoader::DesktopAssetLoader(std::string folder, Waker waker, int workers)
    : folder_(std::move(folder)), waker_(std::move(waker)) {
  for (int i = 0; i < workers; ++i) {
    threads_.emplace_back([this] {
      work();
      SDL_TLSCleanup();  // the decoders' error texts live in SDL's per-thread storage
    });
  }
}

DesktopAssetLoader::~DesktopAssetLoader() {
  {
    // Set under the lock, so a worker between testing its condition and going to sleep cannot miss
    // the stop.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

// Reads no member but folder_, which is not changed after construction, so the workers and the
// calling thread can use it without the lock.
bool DesktopAssetLoader::readNow(const std::string& path, std::vector<std::uint8_t>& bytes,
                                 std::string& error) const {
  if (!isSafeAssetPath(path)) {
    error = "not a path inside the assets: " + path;
    return false;
  }
  std::ifstream in(folder_ + "/" + path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  return true;
}

void DesktopAssetLoader::loadFile(std::string path, FileDone done) {
  submit([this, path = std::move(path), done = std::move(done)]() mutable -> std::function<void()> {
    FileResult r;
    r.path = path;
    r.ok = readNow(path, r.bytes, r.error);
    return [r = std::move(r), done = std::move(done)]() mutable { done(r); };
  });
}

void DesktopAssetLoader::loadImage(std::string path, ImageDone done) {
  submit([this, path = std::move(path), done = std::move(done)]() mutable -> std::function<void()> {
    ImageResult r;
    r.path = path;
    std::vector<std::uint8_t> bytes;
    r.ok = readNow(path, bytes, r.error) && decodePicture(bytes, r.image, r.error);
    // Errors from readNow() already name the path, while a decoder's may not; the search avoids
    // naming it twice.
    if (!r.ok && !r.error.empty() && r.error.find(path) == std::string::npos) r.error = path + ": " + r.error;
    // The file stays where it is, so a picture whose pixels were let go can be decoded again.
    if (r.ok) {
      r.reload = [file = folder_ + "/" + path](std::vector<std::uint8_t>& rgba) {
        return decodePictureFile(file, rgba);
      };
    }
    return [r = std::move(r), done = std::move(done)]() mutable { done(r); };
  });
}

// Has no file behind it, so the result carries neither a path nor a reload function.
void DesktopAssetLoader::decodeImage(std::vector<std::uint8_t> bytes, ImageDone done) {
  submit([bytes = std::move(bytes), done = std::move(done)]() mutable -> std::function<void()> {
    ImageResult r;
    r.ok = decodePicture(bytes, r.image, r.error);
    return [r = std::move(r), done = std::move(done)]() mutable { done(r); };
  });
}

int DesktopAssetLoader::poll() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(done_);
    // Lowered before the callbacks run: inside a callback, pending() no longer counts the batch
    // being delivered, but does count loads the callback has just started.
    pending_ -= static_cast<int>(ready.size());
  }
  for (auto& fn : ready) fn();
  return static_cast<int>(ready.size());
}

int DesktopAssetLoader::pending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

void DesktopAssetLoader::submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    ++pending_;
  }
  wake_.notify_one();
}

void DesktopAssetLoader::work() {
  // The picture decoder keeps its error text in storage of this thread, which SDL frees only
  // for threads it started itself.
  struct FreeThreadStorage {
    ~FreeThreadStorage() { SDL_TLSCleanup(); }
  } freeOnExit;
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Tested before the queue, so on shutdown jobs not yet begun are dropped and only those
      // already running are finished.
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    auto callback = job();
    {
      std::lock_guard lock(mutex_);
      done_.push_back(std::move(callback));
    }
    if (waker_) waker_();
  }
}

}  // namespace rf
