#pragma once
// Plays video files from the assets: a worker thread demuxes and decodes with libavformat and
// libavcodec and converts frames to RGBA; poll() on the game thread shows the newest frame
// that is due on the game's clock, so video keeps time with everything else (and with a
// simulated clock in tests). The sound track, if any, goes to an AudioSink from its start.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/VideoPlayer.h"
#include "platform/AudioSink.h"
#include "platform/Waker.h"

namespace rf {

class FfmpegVideoPlayer final : public VideoPlayer {
 public:
  // Without a sink the film plays silent.
  explicit FfmpegVideoPlayer(std::string assetsFolder, Waker waker = {}, AudioSink* sound = nullptr);
  ~FfmpegVideoPlayer() override;

  bool supported() const override { return true; }
  bool play(const std::string& path) override;
  void pause() override;
  void resume() override;
  void close() override;
  VideoStatus status() const override { return status_; }
  double positionMs() const override { return position_; }
  bool setViewport(const VideoViewport& viewport) override;
  VideoViewport viewport() const override { return viewport_; }
  const PixelImage& frame() const override { return frame_; }
  std::uint64_t frameSerial() const override { return serial_; }
  void poll(double nowMs) override;
  // Blocks until every frame due by `nowMs` is decoded (or the film ended), at most `limitMs`
  // of real time. A simulated clock runs faster than decoding; the driver waits here so that a
  // script shows the same frames on any machine.
  void waitForDue(double nowMs, double limitMs);

 private:
  struct Decoder;
  struct Frame {
    double ptsMs = 0;
    PixelImage image;
  };

  void decodeLoop();
  void setStatus(VideoStatus s);

  std::string folder_;
  Waker waker_;
  AudioSink* sound_;
  std::unique_ptr<Decoder> decoder_;
  std::thread worker_;

  std::mutex mutex_;
  std::condition_variable space_;
  std::condition_variable decoded_;
  std::deque<Frame> frames_;
  bool ended_ = false;   // the worker reached the end of the file
  double endMs_ = 0;     // when the last frame's time is over
  bool failed_ = false;  // the worker met an error
  bool stopping_ = false;

  VideoStatus status_ = VideoStatus::Idle;
  bool announced_ = false;
  double startMs_ = -1;  // game time at which the video's 0 ms lies
  double pausedAt_ = 0;
  bool resumePending_ = false;
  double lastNow_ = 0;
  double position_ = 0;
  VideoViewport viewport_{0, 0, 1280, 720};
  PixelImage frame_;
  std::uint64_t serial_ = 0;
};

}  // namespace rf
