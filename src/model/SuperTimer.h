#pragma once
// A repeating timer driven by one shared 10 ms tick and the time measured between ticks, so
// many timers share one driver and each can be paused and resumed, singly or all together.
// The model has no platform timer: whoever runs the frames calls driverTick every 10 ms.
//
// Announces event::TIMER at each period and event::TIMER_COMPLETE right after the tick that
// reaches the repeat count. A handler may start, stop, reset or destroy any timer.
#include <cstdint>

#include "core/Events.h"

namespace rf {

class SuperTimer : public EventDispatcher {
 public:
  static constexpr int PAUSE_NEVER = 0;
  static constexpr int PAUSE_MANUAL = 1;  // pause and resume act on it
  static constexpr int PAUSE_AUTO = 2;    // pauseAllTimers and resumeAllTimers act on it
  static constexpr int PAUSE_ALWAYS = 3;
  static constexpr double DRIVER_PERIOD_MS = 10;

  explicit SuperTimer(double delay, int repeatCount = 0, int pauseMode = PAUSE_ALWAYS);
  ~SuperTimer() override;

  void start();
  void stop();
  void reset();
  void pause();
  void resume();

  bool paused() const { return paused_; }
  void setPaused(bool value);
  bool running() const { return running_; }
  int currentCount() const { return currentCount_; }
  double delay() const { return delay_; }
  void setDelay(double ms) { delay_ = ms; }
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int count);

  static void pauseAllTimers();
  static void resumeAllTimers();
  static void stopAllTimers();
  // One tick of the shared driver at `nowMs` on the clock the timers were started by.
  static void driverTick(double nowMs);

  double delayCurrent = 0;
  int pauseAble;

 private:
  bool tick(double deltaMs);  // false when the timer went away during its own handlers

  double delay_;
  int repeatCount_;
  int currentCount_ = 0;
  bool running_ = false;
  bool paused_ = false;
};

}  // namespace rf
