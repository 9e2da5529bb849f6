#pragma once
// The engine's time: runs frame events 60 times a second of clock time (whatever the display's
// rate), timers (also with periods below a frame) and delayed calls, all in the order they fall
// due, on a Clock that tests drive by hand. What runs sees now() as the moment it was due.
//
// Frame listeners and delayed calls are keyed by owner and tag (or member function) like event
// listeners, and end with an owner that is a Lifetime.
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Clock.h"
#include "core/Lifetime.h"

namespace rf {

class Timer;

class Scheduler {
 public:
  static constexpr double kFrameMs = 1000.0 / 60.0;
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  // Sums of frame lengths drift by rounding; what falls due within this of a time counts as due.
  static constexpr double kSlackMs = 1e-6;

  explicit Scheduler(const Clock& clock);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  static Scheduler* current();
  const Clock& clock() const { return clock_; }

  double now() const { return now_; }
  std::uint64_t frameCount() const { return frames_; }

  // Runs everything due up to the clock's present (or `ms`), in time order.
  void advance() { advanceTo(clock_.nowMs()); }
  void advanceTo(double ms);
  // Moves on to the clock's present without running what fell due meanwhile: pending timers,
  // delayed calls and frames shift by the gap, as if time had stood still (after the machine slept).
  void skipToNow();

  // The clock time of the next timer or delayed call, or of the next frame if `withFrames`.
  double nextDue(bool withFrames) const;
  double nextFrameTime() const;

  // Frame listeners run in the order they were added.
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): `fn` is moved, which the check misreads in templates
  void onFrame(const T* owner, std::string_view tag, std::function<void()> fn) {
    addFrame(owner, std::string(tag), lifetimeOf(owner), std::is_base_of_v<Lifetime, T>, std::move(fn));
  }
  template <class T>
  void onFrame(T* owner, void (T::*method)()) {
    addFrame(owner, memberKey(method), lifetimeOf(owner), std::is_base_of_v<Lifetime, T>,
             [owner, method] { (owner->*method)(); });
  }
  // A frame listener that runs on every frame but asks for none: while only such listeners
  // listen, the loop may sleep, and the frames it slept through run (in order) when it wakes.
  // For what measures frames rather than makes them.
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): `fn` is moved, which the check misreads in templates
  void watchFrames(const T* owner, std::string_view tag, std::function<void()> fn) {
    addFrame(owner, std::string(tag), lifetimeOf(owner), std::is_base_of_v<Lifetime, T>, std::move(fn), false);
  }
  void offFrame(const void* owner, std::string_view tag) { removeFrame(owner, std::string(tag)); }
  template <class T>
  void offFrame(T* owner, void (T::*method)()) {
    removeFrame(owner, memberKey(method));
  }
  // Whether a frame listener asks for frames (watchers do not).
  bool hasFrameListeners() const;
  // Runs at each frame before the listeners (the engine steps tweens and sends the stage's
  // frame event there).
  void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

  // Calls `fn` once, `seconds` from now.
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): `fn` is moved, which the check misreads in templates
  void delayedCall(double seconds, const T* owner, std::string_view tag, std::function<void()> fn) {
    addDelayed(seconds, owner, std::string(tag), lifetimeOf(owner), std::is_base_of_v<Lifetime, T>,
               std::move(fn));
  }
  template <class T>
  void delayedCall(double seconds, T* owner, void (T::*method)()) {
    addDelayed(seconds, owner, memberKey(method), lifetimeOf(owner), std::is_base_of_v<Lifetime, T>,
               [owner, method] { (owner->*method)(); });
  }
  void killDelayedCallsTo(const void* owner, std::string_view tag) { killDelayed(owner, std::string(tag)); }
  template <class T>
  void killDelayedCallsTo(T* owner, void (T::*method)()) {
    killDelayed(owner, memberKey(method));
  }
  void killDelayedCallsOf(const void* owner);  // every delayed call of the owner
  int pendingDelayedCalls() const;

  // Timers register themselves.
  void addTimer(Timer* timer);
  void removeTimer(Timer* timer);

 private:
  struct Entry {
    const void* owner;
    std::string key;
    std::weak_ptr<const void> life;
    bool watched;
    std::shared_ptr<std::function<void()>> fn;  // shared: a call may grow the list under it
    double due = 0;
    std::uint64_t order = 0;
    bool dead = false;
    bool asksForFrames = true;
    bool expired() const { return dead || (watched && life.expired()); }
  };

  template <class M>
  static std::string memberKey(M method) {
    std::string key(sizeof(M) + 1, '\0');
    key[0] = '\x01';
    std::memcpy(key.data() + 1, &method, sizeof(M));
    return key;
  }

  void addFrame(const void* owner, std::string key, std::weak_ptr<const void> life, bool watched,
                std::function<void()> fn, bool asksForFrames = true);
  void removeFrame(const void* owner, const std::string& key);
  void addDelayed(double seconds, const void* owner, std::string key, std::weak_ptr<const void> life,
                  bool watched, std::function<void()> fn);
  void killDelayed(const void* owner, const std::string& key);
  void runFrame();
  void prune();

  const Clock& clock_;
  double now_;
  double frameOrigin_;
  std::uint64_t frames_ = 0;
  std::uint64_t order_ = 0;
  std::vector<Entry> frameListeners_;
  std::vector<Entry> delayed_;
  std::vector<Timer*> timers_;
  std::function<void()> frameHook_;
  int running_ = 0;
  Scheduler* previous_;
};

}  // namespace rf
