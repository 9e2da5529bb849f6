#pragma once
// When the desktop activates and deactivates the game. Minimising deactivates and restoring
// activates; losing focus does neither. Closing deactivates first, so the game saves before
// it ends. A gap of over a minute between two frames (the machine slept, or the process was
// held) is a deactivation at the old time and an activation at the new, with the time
// between skipped rather than replayed. Exit requests made while in the background are
// declined: a desktop program does not close itself behind the player's back.
#include <vector>

namespace rf {

class Lifecycle {
 public:
  enum class Step { Deactivate, SkipTime, Activate, Quit };
  using Steps = std::vector<Step>;

  static constexpr double kSleepGapMs = 60000;

  // The first activation, when the window first shows.
  Steps start(double nowMs);
  Steps minimised();
  Steps restored();
  Steps focusLost() { return {}; }
  Steps closeRequested();
  // Once a turn of the loop, before time is moved on.
  Steps frame(double nowMs);
  bool exitAllowed() const { return active_; }

  bool active() const { return active_; }
  bool minimisedNow() const { return minimised_; }

 private:
  bool started_ = false;
  bool active_ = false;
  bool minimised_ = false;
  bool quitting_ = false;
  double lastFrameMs_ = 0;
};

}  // namespace rf
