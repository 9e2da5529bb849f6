#pragma once
// The application's lifecycle on the game clock. Activation measures the time spent away,
// catches up scouting, training and invasion points, and starts the clock penalty when the clock
// reads earlier than the last stored time; deactivation stops the timers, schedules the one local
// notification, saves and, off iOS, arranges the exit after 240 s in the background.
#include <string>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;

class MainLifecycle : public Lifetime {
 public:
  static constexpr double kExitDelayS = 240;
  static constexpr double kNoNotification = 999999999;
  static constexpr double kIosSocialPollAwayS = 1200;
  static constexpr int kGlobalTicks = 1410065407;  // 9999999999 as a 32-bit count: in effect endless

  explicit MainLifecycle(Main& main) : m_(main) {}
  void listen();

  void handleActivate(Event* event = nullptr);
  void handleDeactivate(Event* event = nullptr);
  void penaltyComplete(Event* event = nullptr);
  void cancelNotifications();

  // The notification chosen at the last suspend, for tests and the driver: its kind ("" for
  // none) and delay in seconds.
  std::string lastNotificationKind;
  double lastNotificationSeconds = 0;

 private:
  void catchUp(double away);
  void startPenalty(double rollback);
  void takeTrainingLevels();
  void carryInvasionPoints(double away);
  void chooseNotification();
  // The timers run and the time away was caught up since the last suspend. The game counts as
  // active earlier than that while the title screen is up, for its sounds.
  bool timersRunning_ = false;
  void killApp();

  Main& m_;
};

}  // namespace rf
