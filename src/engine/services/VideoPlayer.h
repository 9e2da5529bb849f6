#pragma once
// Plays a video file from the assets on a plane over the stage. Decoding runs on a worker;
// poll() on the game thread takes the newest due frame and reports state changes.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/services/PixelImage.h"

namespace rf {

enum class VideoStatus { Idle, Playing, Paused, Stopped, Failed };

// What an opened file says about its video.
struct VideoInfo {
  double durationS = 0, width = 0, height = 0, frameRate = 0;
};

struct VideoViewport {
  double x = 0, y = 0, width = 0, height = 0;  // stage units
};

class VideoPlayer {
 public:
  virtual ~VideoPlayer() = default;

  // Whether the stage can show video at all.
  virtual bool supported() const = 0;
  // Starts `path` (relative to the assets folder). A file that cannot be opened fails at once
  // (returns false); errors found later are reported through onStatus with Failed.
  virtual bool play(const std::string& path) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void close() = 0;  // stops and lets go of the file; reports nothing
  virtual VideoStatus status() const = 0;
  virtual double positionMs() const = 0;

  virtual bool setViewport(const VideoViewport& viewport) = 0;
  virtual VideoViewport viewport() const = 0;
  // The picture to show now, and a number that changes whenever it does.
  virtual const PixelImage& frame() const = 0;
  virtual std::uint64_t frameSerial() const = 0;

  // Takes due frames from the worker and runs onStatus for changes (Playing, Stopped at the
  // end, Failed on a decoding error).
  virtual void poll(double nowMs) = 0;

  std::function<void(VideoStatus)> onStatus;
  // Told once a file has opened, on the game thread, before play() returns.
  std::function<void(const VideoInfo&)> onMetaData;
};

}  // namespace rf
