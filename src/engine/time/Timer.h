#pragma once
// A repeating timer: "timer" every `delay` ms while running and "timerComplete" right after the
// tick that reaches the repeat count (0 repeats forever). Periods below a frame tick several
// times within one frame, each at its own time. It ends when destroyed.
#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Scheduler;

class Timer : public EventDispatcher, public Lifetime {
 public:
  static constexpr double kMinDelayMs = 1;

  explicit Timer(double delayMs, int repeatCount = 0);
  Timer(Scheduler& scheduler, double delayMs, int repeatCount = 0);
  ~Timer() override;

  void start();  // from now; the count stays
  void stop();
  void reset();  // stop and count from 0
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  double delay() const { return delay_; }
  void setDelay(double ms);  // applies from the next tick
  int repeatCount() const { return repeat_; }
  void setRepeatCount(int n);  // reaching or passing it stops the timer without completing

  // For the scheduler.
  double due() const { return due_; }
  void shift(double ms) { due_ += ms; }
  void fire();
  void detach() { scheduler_ = nullptr, running_ = false; }  // the scheduler is going away

 private:
  Scheduler* scheduler_;
  double delay_;
  int repeat_;
  int count_ = 0;
  bool running_ = false;
  double due_ = 0;
};

}  // namespace rf
