#pragma once
// Reads asset files and decodes pictures on worker threads; callbacks run on the game thread
// in poll(). The workers wake the main loop when a result is ready.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/AssetLoader.h"
#include "platform/Waker.h"

namespace rf {

class DesktopAssetLoader final : public AssetLoader {
 public:
  // Four workers: the start-up decodes a batch of pictures side by side.
  explicit DesktopAssetLoader(std::string folder, Waker waker = {}, int workers = 4);
  ~DesktopAssetLoader() override;

  void loadFile(std::string path, FileDone done) override;
  void loadImage(std::string path, ImageDone done) override;
  void decodeImage(std::vector<std::uint8_t> bytes, ImageDone done) override;
  int poll() override;
  int pending() const override;

  const std::string& folder() const { return folder_; }
  // Reads a file now, on the calling thread (start-up data the first frame needs).
  bool readNow(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) const;

 private:
  using Job = std::function<std::function<void()>()>;  // runs on a worker, returns the callback

  void submit(Job job);
  void work();

  std::string folder_;
  Waker waker_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::deque<std::function<void()>> done_;
  int pending_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace rf
