#pragma once
// The desktop's stand-in for a rewarded-video service. A request is answered after a short
// moment; showing plays the game's own short sample film over the whole stage with a close
// button. Closing after the film ended reports a video watched to the end, closing before it an
// early close; every showing ends in a close. No real advert is ever shown.
#include <deque>
#include <memory>
#include <string>

#include "engine/services/RewardedVideo.h"
#include "engine/services/VideoPlayer.h"

namespace rf {

class Bitmap;
class DisplayObject;
class DisplayObjectContainer;

class DesktopRewardedVideo final : public RewardedVideo {
 public:
  static constexpr const char* kFilm = "advert.mp4";
  static constexpr const char* kPlayerSymbol = "desktop_AdvertPlayer";
  static constexpr double kLoadMs = 1500;

  DesktopRewardedVideo(VideoPlayer& player, std::string assetsFolder);
  ~DesktopRewardedVideo() override;

  bool supported() const override { return player_.supported(); }
  bool start(const std::string& appId, const std::string& securityToken) override;
  void request() override;
  bool show() override;

  // Sends the answers that are due and shows the film's newest frame; `nowMs` is the game's clock.
  void poll(double nowMs);
  bool busy() const { return requestDueMs_ >= 0 || !results_.empty(); }
  bool showing() const { return overlay_ != nullptr; }
  // The close button, also for tests.
  void close();

 private:
  void showFrame();
  void filmStatus(VideoStatus status);
  void updateCountdown();

  VideoPlayer& player_;
  std::string assetsFolder_;
  bool started_ = false;
  bool loaded_ = false;
  bool ended_ = false;
  double nowMs_ = 0;
  double requestDueMs_ = -1;
  std::uint64_t shownSerial_ = 0;
  std::deque<RewardedVideoResult> results_;
  std::shared_ptr<DisplayObjectContainer> overlay_;
  std::shared_ptr<Bitmap> plane_;
};

}  // namespace rf
