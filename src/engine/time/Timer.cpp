/*
 * Keeps a repeating countdown as a due time on the scheduler's clock. The constructor registers
 * the timer and the destructor removes it, unless detach() has cleared the pointer first.
 */
#include "engine/time/Timer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/display/DisplayEvents.h"
#include "engine/time/Scheduler.h"

namespace rf {

namespace {
Scheduler& currentOrThrow() {
  Scheduler* s = Scheduler::current();
  if (!s) throw std::logic_error("a Timer needs a Scheduler: make an Engine first");
  return *s;
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount) : Timer(currentOrThrow(), delayMs, repeatCount) {}

Timer::Timer(Scheduler& scheduler, double delayMs, int repeatCount)
    : scheduler_(&scheduler), delay_(std::max(kMinDelayMs, delayMs)), repeat_(std::max(0, repeatCount)) {
  scheduler_->addTimer(this);
}

Timer::~Timer() {
  if (scheduler_) scheduler_->removeTimer(this);
}

void Timer::start() {
  if (running_ || !scheduler_) return;
  running_ = true;
  due_ = scheduler_->now() + delay_;
}

void Timer::stop() { running_ = false; }

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(double ms) { delay_ = std::max(kMinDelayMs, ms); }

void Timer::setRepeatCount(int n) {
  repeat_ = std::max(0, n);
  if (repeat_ > 0 && count_ >= repeat_) stop();
}

void Timer::fire() {
  ++count_;
  // Steps from the old due time, not from now, so a late frame adds no drift: due 100 with delay
  // 40 gives 140.
  due_ += delay_;
  const bool last = repeat_ > 0 && count_ >= repeat_;
  if (last) running_ = false;
  // A listener may destroy this timer, so the token is taken before dispatch and no member is read
  // afterwards.
  const auto life = lifetimeToken();
  dispatch(events::Timer);
  if (life.expired() || !last) return;
  dispatch(events::TimerComplete);
}

}  // namespace rf
