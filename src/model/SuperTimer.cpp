/*
 * Keeps raw pointers to all timers in one process-wide registry, which constructors join and
 * destructors leave by blanking their slot. driverTick turns the clock into a whole-millisecond
 * delta and feeds it to each running timer, whose tick adds it to delayCurrent and fires events
 * when a period is full. Starting, stopping and pausing just change the flags and counters that
 * this loop reads. Nothing is locked, so timers and driver belong on one thread.
 */
#include "model/SuperTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Kinds.h"
#include "model/ModelServices.h"

namespace rf {

namespace {

// Every live timer; a slot is cleared when its timer dies and the list is compacted between
// driver ticks, so a timer destroyed during a tick is skipped and nothing keeps one alive.
struct Registry {
  std::vector<SuperTimer*> timers;
  bool driverStarted = false;
  double lastTickMs = 0;
  int ticking = 0;

  void compact() {
    // An erase while driverTick is looping would shift the slots under its index and under the one
    // tick() remembers.
    if (ticking == 0) timers.erase(std::remove(timers.begin(), timers.end(), nullptr), timers.end());
  }
  bool holds(const SuperTimer* t, std::size_t at) const { return at < timers.size() && timers[at] == t; }
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

SuperTimer::SuperTimer(double delay, int repeatCount, int pauseMode)
    : pauseAble(pauseMode), delay_(delay), repeatCount_(repeatCount) {
  auto& r = registry();
  if (!r.driverStarted) {
    r.driverStarted = true;
    r.lastTickMs = std::floor(ModelServices::clock().nowMs());
  }
  r.timers.push_back(this);
}

SuperTimer::~SuperTimer() {
  auto& r = registry();
  std::replace(r.timers.begin(), r.timers.end(), this, static_cast<SuperTimer*>(nullptr));
  r.compact();
}

// The count survives a restart: a timer that has done 3 of 3 fires once more, reaches 4 and
// completes on that tick. Call reset first for a full run.
void SuperTimer::start() {
  paused_ = false;
  running_ = true;
  delayCurrent = 0;
}

void SuperTimer::stop() {
  running_ = false;
  paused_ = false;
}

void SuperTimer::reset() {
  stop();
  currentCount_ = 0;
}

void SuperTimer::pause() {
  if (paused_ || !running_ || (pauseAble & PAUSE_MANUAL) == 0) return;
  running_ = false;
  paused_ = true;
}

void SuperTimer::resume() {
  if (!paused_ || running_ || (pauseAble & PAUSE_MANUAL) == 0) return;
  running_ = true;
  paused_ = false;
}

void SuperTimer::setPaused(bool value) {
  if (value) {
    if (!paused_) pause();
  } else if (paused_) {
    resume();
  }
}

// Zero means endless. Lowering the count to what is already done, or below, stops the timer
// without TIMER_COMPLETE.
void SuperTimer::setRepeatCount(int count) {
  repeatCount_ = count;
  if (count != 0 && count <= currentCount_) running_ = false;
}

void SuperTimer::pauseAllTimers() {
  for (SuperTimer* t : registry().timers) {
    if (t && !t->paused_ && t->running_ && (t->pauseAble & PAUSE_AUTO) != 0) {
      t->running_ = false;
      t->paused_ = true;
    }
  }
}

void SuperTimer::resumeAllTimers() {
  for (SuperTimer* t : registry().timers) {
    if (t && t->paused_ && !t->running_ && (t->pauseAble & PAUSE_AUTO) != 0) {
      t->running_ = true;
      t->paused_ = false;
    }
  }
}

void SuperTimer::stopAllTimers() {
  for (SuperTimer* t : registry().timers) {
    if (t && (t->paused_ || t->running_)) t->stop();
  }
}

bool SuperTimer::tick(double deltaMs) {
  auto& r = registry();
  const auto at =
      static_cast<std::size_t>(std::find(r.timers.begin(), r.timers.end(), this) - r.timers.begin());
  delayCurrent += deltaMs;
  if (delayCurrent < delay_) return true;
  // One period is paid per tick and the rest kept: with a delay of 100 and a delta of 250 it fires
  // once, keeps 150 and fires again next tick.
  delayCurrent -= delay_;
  currentCount_ += 1;
  dispatch(event::TIMER);
  // A handler may have destroyed this timer, so no member is read before this check. Testing the
  // remembered slot also rules out a new timer at the same address, which would sit further on.
  if (!r.holds(this, at)) return false;
  if (repeatCount_ != 0 && currentCount_ >= repeatCount_) {
    running_ = false;
    dispatch(event::TIMER_COMPLETE);
  }
  return true;
}

void SuperTimer::driverTick(double nowMs) {
  auto& r = registry();
  const double now = std::floor(nowMs);
  const double delta = now - r.lastTickMs;
  r.lastTickMs = now;
  // Timers made during this tick wait for the next one.
  const std::size_t count = r.timers.size();
  ++r.ticking;
  for (std::size_t i = 0; i < count && i < r.timers.size(); ++i) {
    SuperTimer* t = r.timers[i];
    if (t && t->running_) t->tick(delta);
  }
  --r.ticking;
  r.compact();
}

}  // namespace rf
