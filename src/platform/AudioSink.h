#pragma once
// Where decoded sound goes to be heard: 16-bit interleaved samples at the device's rate and
// channel count. Written by a decoding thread, read by the sound device's.
#include <cstddef>
#include <cstdint>

namespace rf {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual int rate() const = 0;
  virtual int channels() const = 0;
  // Queues frames (a frame is one sample a channel); what does not fit is dropped.
  virtual void push(const std::int16_t* samples, std::size_t frames) = 0;
  virtual void clear() = 0;
  // While paused nothing is played or taken from the queue.
  virtual void setPaused(bool paused) = 0;
};

}  // namespace rf
