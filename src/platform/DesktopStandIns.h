#pragma once
// The desktop's stand-ins for the native services a phone has and a desktop lacks. Each says
// whether it is supported; the unsupported ones do nothing. Billing, rewarded videos,
// notifications, the social network and analytics have files of their own.
#include "engine/services/Adverts.h"
#include "engine/services/Immersive.h"
#include "engine/services/Vibration.h"

namespace rf {

// A desktop cannot shake: vibration is accepted and does nothing.
class DesktopVibration final : public Vibration {
 public:
  bool supported() const override { return true; }
  void vibrate(double) override {}
};

// The game shows no banner or interstitial adverts.
class DesktopAdverts final : public Adverts {
 public:
  bool supported() const override { return false; }
  bool start(const std::string&, const std::string&) override { return false; }
  bool showInterstitial() override { return false; }
  void setBannerVisible(bool) override {}
};

// A desktop window has no system bars to hide.
class DesktopImmersive final : public Immersive {
 public:
  bool supported() const override { return false; }
  void enter() override {}
};

}  // namespace rf
