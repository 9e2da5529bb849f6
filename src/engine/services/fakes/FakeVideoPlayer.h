/*
 * Keeps the current status apart from its reporting: status_ changes at once, while queued_ holds
 * each change until poll() passes it to onStatus. The game can therefore read a status it has not
 * yet been told of. Position and picture move only by advance() and showFrame().
 */
#pragma once
// Video for tests: the test decides whether video is supported and whether playing fails,
// and ends or breaks the video by hand; status changes come from poll().
#include <vector>

#include "engine/services/VideoPlayer.h"

namespace rf {

class FakeVideoPlayer final : public VideoPlayer {
 public:
  bool isSupported = true;
  bool failToPlay = false;
  bool failViewport = false;
  std::vector<std::string> played;

  bool supported() const override { return isSupported; }
  bool play(const std::string& path) override {
    // Noted before the checks, so refused attempts are listed too.
    played.push_back(path);
    if (!isSupported || failToPlay) return false;
    setStatus(VideoStatus::Playing);
    return true;
  }
  void pause() override {
    // A second pause() finds the status already Paused and queues nothing.
    if (status_ == VideoStatus::Playing) setStatus(VideoStatus::Paused);
  }
  void resume() override {
    if (status_ == VideoStatus::Paused) setStatus(VideoStatus::Playing);
  }
  void close() override {
    // Set without setStatus(), so closing reports nothing, and changes still queued are dropped.
    status_ = VideoStatus::Idle;
    queued_.clear();
  }
  VideoStatus status() const override { return status_; }
  double positionMs() const override { return position_; }
  bool setViewport(const VideoViewport& v) override {
    if (failViewport) return false;
    viewport_ = v;
    return true;
  }
  VideoViewport viewport() const override { return viewport_; }
  const PixelImage& frame() const override { return frame_; }
  std::uint64_t frameSerial() const override { return serial_; }
  void poll(double) override {
    // A handler may call back into the player; changes it causes go to the fresh queue and are
    // reported by the next poll().
    auto now = std::move(queued_);
    queued_.clear();
    for (VideoStatus s : now) {
      if (onStatus) onStatus(s);
    }
  }

  void finish() { setStatus(VideoStatus::Stopped); }
  void breakDown() { setStatus(VideoStatus::Failed); }
  void showFrame(PixelImage image) {
    frame_ = std::move(image);
    // Rises with each picture, so a reader can tell a new frame without comparing pixels.
    ++serial_;
  }
  void advance(double ms) {
    if (status_ == VideoStatus::Playing) position_ += ms;
  }

 private:
  void setStatus(VideoStatus s) {
    status_ = s;
    queued_.push_back(s);
  }

  VideoStatus status_ = VideoStatus::Idle;
  std::vector<VideoStatus> queued_;
  VideoViewport viewport_;
  PixelImage frame_;
  std::uint64_t serial_ = 0;
  double position_ = 0;
};

}  // namespace rf
