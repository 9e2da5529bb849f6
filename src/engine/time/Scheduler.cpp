/*
 * Merges timers, delayed calls and fixed-length frames into one sequence ordered by due time.
 * advanceTo() picks the earliest item, sets now_ to its time, runs it and searches again, so
 * callbacks may add or cancel work. While callbacks run, cancelled entries are only marked dead;
 * prune() erases them after the run, which keeps list indices valid. Schedulers nest: the newest
 * is current, and its destructor puts the previous one back.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/time/Timer.h"

namespace rf {

namespace {
Scheduler* currentScheduler = nullptr;
}

Scheduler::Scheduler(const Clock& clock)
    : clock_(clock), now_(clock.nowMs()), frameOrigin_(now_), previous_(currentScheduler) {
  currentScheduler = this;
}

Scheduler::~Scheduler() {
  for (Timer* t : timers_) t->detach();
  if (currentScheduler == this) currentScheduler = previous_;
}

Scheduler* Scheduler::current() { return currentScheduler; }

// Multiplied from the origin rather than summed frame by frame, so rounding does not build up:
// after 2 frames the next is due 50 ms from the origin.
double Scheduler::nextFrameTime() const { return frameOrigin_ + static_cast<double>(frames_ + 1) * kFrameMs; }

// Returns kNever, which is infinity, when nothing is pending and frames are not asked for.
double Scheduler::nextDue(bool withFrames) const {
  double best = withFrames ? nextFrameTime() : kNever;
  for (const Timer* t : timers_) {
    if (t->running()) best = std::min(best, t->due());
  }
  for (const Entry& e : delayed_) {
    if (!e.expired()) best = std::min(best, e.due);
  }
  return best;
}

void Scheduler::advanceTo(double target) {
  if (running_ > 0) return;  // a callback asking for time to pass waits for the outer loop
  ++running_;
  for (;;) {
    // At equal times: timers, then delayed calls (in the order made), then the frame.
    Timer* timer = nullptr;
    for (Timer* t : timers_) {
      if (t->running() && (!timer || t->due() < timer->due())) timer = t;
    }
    std::size_t call = delayed_.size();
    // The strict comparison keeps the earlier entry on a tie, so calls due together run in the
    // order they were added.
    for (std::size_t i = 0; i < delayed_.size(); ++i) {
      const Entry& e = delayed_[i];
      if (e.expired()) continue;
      if (call == delayed_.size() || e.due < delayed_[call].due) call = i;
    }
    const double timerAt = timer ? timer->due() : kNever;
    const double callAt = call < delayed_.size() ? delayed_[call].due : kNever;
    const double best = std::min({timerAt, callAt, nextFrameTime()});
    if (best > target + kSlackMs) break;
    now_ = best;
    if (timerAt == best) {
      timer->fire();
    } else if (callAt == best) {
      // The function is taken out and the entry marked dead before the call, because the callback
      // may add delayed calls and move the vector's storage.
      auto fn = std::move(delayed_[call].fn);
      delayed_[call].dead = true;
      (*fn)();
    } else {
      ++frames_;
      runFrame();
    }
  }
  // The slack can let an item run just past target, so time is kept from stepping back.
  now_ = std::max(now_, target);
  --running_;
  prune();
}

// Shifts due times and the frame origin by the same gap, so what was due in 200 ms is still due in
// 200 ms. frames_ does not count the skipped time.
void Scheduler::skipToNow() {
  const double gap = clock_.nowMs() - now_;
  if (gap <= 0) return;
  for (Timer* t : timers_) t->shift(gap);
  for (Entry& e : delayed_) e.due += gap;
  frameOrigin_ += gap;
  now_ += gap;
}

void Scheduler::runFrame() {
  if (frameHook_) frameHook_();
  // The count is taken before the loop, so listeners added during a frame first run on the next
  // one.
  const std::size_t count = frameListeners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (frameListeners_[i].expired()) continue;
    auto fn = frameListeners_[i].fn;  // the listener may remove itself or add others
    (*fn)();
  }
}

void Scheduler::prune() {
  if (running_ > 0) return;
  std::erase_if(frameListeners_, [](const Entry& e) { return e.expired(); });
  std::erase_if(delayed_, [](const Entry& e) { return e.expired(); });
}

void Scheduler::addFrame(const void* owner, std::string key, std::weak_ptr<const void> life, bool watched,
                         std::function<void()> fn, bool asksForFrames) {
  // A live listener with the same owner and key wins and the new function is dropped. Dead entries
  // do not count, so a listener can be removed and added again within one frame.
  for (const Entry& e : frameListeners_) {
    if (!e.expired() && e.owner == owner && e.key == key) return;
  }
  frameListeners_.push_back({owner, std::move(key), std::move(life), watched,
                             std::make_shared<std::function<void()>>(std::move(fn)), 0, order_++, false,
                             asksForFrames});
}

void Scheduler::removeFrame(const void* owner, const std::string& key) {
  for (Entry& e : frameListeners_) {
    if (e.owner == owner && e.key == key) e.dead = true;
  }
  prune();
}

bool Scheduler::hasFrameListeners() const {
  return std::any_of(frameListeners_.begin(), frameListeners_.end(),
                     [](const Entry& e) { return e.asksForFrames && !e.expired(); });
}

// Equal keys are not merged; each call runs. The delay counts from now_, which in a callback is
// its due time, so a call due at 500 ms that asks for 0.5 s more is due at 1000 however late the
// loop woke. A negative delay counts as 0.
void Scheduler::addDelayed(double seconds, const void* owner, std::string key, std::weak_ptr<const void> life,
                           bool watched, std::function<void()> fn) {
  delayed_.push_back({owner, std::move(key), std::move(life), watched,
                      std::make_shared<std::function<void()>>(std::move(fn)),
                      now_ + std::max(0.0, seconds) * 1000.0, order_++});
}

void Scheduler::killDelayed(const void* owner, const std::string& key) {
  for (Entry& e : delayed_) {
    if (e.owner == owner && e.key == key) e.dead = true;
  }
  prune();
}

// Matches the owner alone, whatever the key, and leaves its frame listeners in place.
void Scheduler::killDelayedCallsOf(const void* owner) {
  for (Entry& e : delayed_) {
    if (e.owner == owner) e.dead = true;
  }
  prune();
}

int Scheduler::pendingDelayedCalls() const {
  return static_cast<int>(
      std::count_if(delayed_.begin(), delayed_.end(), [](const Entry& e) { return !e.expired(); }));
}

void Scheduler::addTimer(Timer* timer) { timers_.push_back(timer); }

void Scheduler::removeTimer(Timer* timer) { std::erase(timers_, timer); }

}  // namespace rf
