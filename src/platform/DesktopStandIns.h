#pragma once
// The desktop's stand-ins for the native services a phone has and a desktop lacks. Each says
// whether it is supported; the unsupported ones do nothing. Billing and rewarded videos have files of their own.
#include "engine/services/Adverts.h"
#include "engine/services/Analytics.h"
#include "engine/services/Immersive.h"
#include "engine/services/Notifications.h"
#include "engine/services/SocialNetwork.h"
#include "engine/services/Vibration.h"

namespace rf {

// TODO: the online issue brings a desktop sign-in stand-in.
class DesktopSocialNetwork final : public SocialNetwork {
 public:
  bool supported() const override { return false; }
  bool start(const std::string&) override { return false; }
  void signIn(const std::vector<std::string>&) override {}
  void signOut() override {}
  bool signedIn() const override { return false; }
  std::string userId() const override { return {}; }
  std::string userName() const override { return {}; }
  void showInvite(const std::string&) override {}
  void showShareLink(const std::string&, const std::string&) override {}
};

// TODO: the notification issue brings desktop notifications.
class DesktopNotifications final : public Notifications {
 public:
  bool supported() const override { return false; }
  bool start() override { return false; }
  bool schedule(const LocalNotification&) override { return false; }
  void cancel(int) override {}
};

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

// TODO: the analytics issue brings a desktop analytics stand-in.
class DesktopAnalytics final : public Analytics {
 public:
  bool supported() const override { return false; }
  bool start(const std::string&, const std::string&, const std::string&) override { return false; }
  void setUserId(const std::string&) override {}
  void design(const std::string&, double) override {}
  void business(const std::string&, int, const std::string&, const std::string&) override {}
  void progression(ProgressionStatus, const std::string&, int) override {}
};

// A desktop window has no system bars to hide.
class DesktopImmersive final : public Immersive {
 public:
  bool supported() const override { return false; }
  void enter() override {}
};

}  // namespace rf
