#pragma once
// A bounded queue of 16-bit samples between a decoding thread and the sound device's thread.
// Neither side waits on the other: a full queue drops what is pushed, an empty one reads as
// silence.
#include <cstdint>
#include <mutex>
#include <vector>

namespace rf {

class SampleQueue {
 public:
  explicit SampleQueue(std::size_t capacity) : buffer_(capacity) {}

  std::size_t push(const std::int16_t* samples, std::size_t count) {
    std::lock_guard lock(mutex_);
    std::size_t n = std::min(count, buffer_.size() - size_);
    for (std::size_t i = 0; i < n; ++i) buffer_[(head_ + size_ + i) % buffer_.size()] = samples[i];
    size_ += n;
    return n;
  }
  // Fills `out` with queued samples, the rest with silence; returns how many were queued.
  std::size_t pop(std::int16_t* out, std::size_t count) {
    std::lock_guard lock(mutex_);
    std::size_t n = std::min(count, size_);
    for (std::size_t i = 0; i < n; ++i) out[i] = buffer_[(head_ + i) % buffer_.size()];
    for (std::size_t i = n; i < count; ++i) out[i] = 0;
    head_ = (head_ + n) % buffer_.size();
    size_ -= n;
    return n;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    head_ = size_ = 0;
  }
  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return size_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::int16_t> buffer_;
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

}  // namespace rf
