#pragma once
// Rewarded videos and vibration, the document class's share: the video service is started at
// launch and keeps one video loaded; the refill box's and the card box's watch-video buttons
// show whether one is ready; a video watched to the end grants 5 invasion points or cures the
// viking of the card box. No banner or interstitial advert is ever shown.
#include <cstdint>
#include <string>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
enum class RewardedVideoResult;

class MainAds : public Lifetime {
 public:
  static constexpr double kFirstRequestS = 5.5;
  static constexpr double kNextRequestS = 1;
  static constexpr double kCureDelayS = 0.5;
  static constexpr double kPulseDelayS = 1.25;
  static constexpr double kPulseScale = 1.5;
  static constexpr double kPulses = 2;
  static constexpr double kVideoPoints = 5;
  static constexpr double kVibrateLongMs = 150;
  static constexpr double kVibrateShortMs = 50;

  explicit MainAds(Main& main) : m_(main) {}

  bool fyberActive = false;
  bool fyberLoaded = false;
  bool fyberLoading = false;
  std::string videoRewardType;
  std::uint32_t videoViewLimit = 100;

  void initFyber();
  void requestFyber();
  void onFyberVideoStatus(RewardedVideoResult result);
  // Shows the watch-video buttons of the open refill box and card box as ready, loading or
  // unavailable; while loading, asks for a video when `request` is true.
  void checkFyber(bool request = true);
  void playAdIP(Event* event = nullptr);
  void cureCardAdvert(Event* event = nullptr);
  void playAdFyber();
  void fyberVideoFinished(bool rewarded);

  void vibrateShort(Event* event = nullptr);
  void vibrateLong(Event* event = nullptr);

  // The game shows no banner or interstitial advert: the moments that could offer one call
  // these, which do nothing.
  void showLargeBanner() {}
  void setAdVisible(bool) {}
  void retryAdmob() {}

 private:
  void rewardPoints();

  Main& m_;
};

}  // namespace rf
