#pragma once
// The desktop's local notifications: a notification is kept until it falls due on the game's
// clock and then shown through the desktop's notification service, with the game's icon and its
// sound. The game schedules one when it goes to the background and cancels it when it comes
// back, so they show while the game is minimised. Without a desktop notification service (no
// session bus, or no client for it) notifications are not supported.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/services/Notifications.h"

namespace rf {

class DesktopNotifications final : public Notifications {
 public:
  // Shows one notification now; `sound` and `icon` are full paths or empty.
  using Show = std::function<bool(const LocalNotification& n, const std::string& sound, const std::string& icon)>;
  static constexpr const char* kIcon = "images/icon/app_icon.png";

  // `show` empty: the desktop's own service, where there is one.
  explicit DesktopNotifications(std::string assetsFolder, Show show = {});

  bool supported() const override { return static_cast<bool>(show_); }
  bool start() override { return supported(); }
  bool schedule(const LocalNotification& notification) override;
  void cancel(int id) override;

  // Shows what fell due by `nowMs` on the game's clock.
  void poll(double nowMs);
  // Time until the next one falls due, in ms (infinity when none waits).
  double idleMs() const;
  std::size_t waiting() const { return due_.size(); }

 private:
  struct Due {
    LocalNotification notification;
    double atMs = 0;
  };
  // The paths the service is handed: the sound beside the assets folder ("assets/…"), the icon in it.
  std::string soundPath(const std::string& sound) const;

  std::string assetsFolder_;
  Show show_;
  double nowMs_ = 0;
  std::map<int, Due> due_;
};

// The desktop's notification service, when the session has one: sends through its command-line
// client, handed each text as one argument and never through a shell.
DesktopNotifications::Show desktopNotificationService();

}  // namespace rf
