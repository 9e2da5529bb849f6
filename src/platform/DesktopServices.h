#pragma once
// The desktop's platform services, made together and handed to the game as one Services
// bundle. The main loop polls them each turn, so their callbacks run on the game thread.
#include <memory>
#include <string>

#include "engine/services/Services.h"
#include "platform/CurlHttpClient.h"
#include "platform/DesktopAnalytics.h"
#include "platform/DesktopAssetLoader.h"
#include "platform/DesktopBilling.h"
#include "platform/DesktopNotifications.h"
#include "platform/DesktopRewardedVideo.h"
#include "platform/DesktopSocialNetwork.h"
#include "platform/DesktopStandIns.h"
#include "platform/DesktopWebPage.h"
#include "platform/FfmpegVideoPlayer.h"
#include "platform/SdlSoundSystem.h"
#include "platform/Waker.h"

namespace rf {

class DesktopServices {
 public:
  // `dataFolder` empty means the user's XDG data folder.
  DesktopServices(const std::string& assetsFolder, Clock& clock, Application& application, const Waker& waker,
                  const std::string& dataFolder = "");

  Services& services() { return services_; }
  // Runs what finished in the background; `nowMs` is the game's clock.
  void poll(double nowMs);
  // How long the loop may sleep before poll() has work, in ms (infinity when nothing runs).
  double idleMs() const;

  DesktopAssetLoader assets;
  SdlSoundSystem sound;
  FfmpegVideoPlayer video;
  CurlHttpClient http;
  DesktopWebPage web;
  DesktopBilling billing;
  DesktopSocialNetwork social;
  DesktopNotifications notifications;
  DesktopVibration vibration;
  DesktopRewardedVideo rewardedVideo;
  DesktopAdverts adverts;
  DesktopAnalytics analytics;
  DesktopImmersive immersive;

 private:
  Services services_;
};

}  // namespace rf
