#pragma once
// Property tweens on display objects, and tweens of plain numbers. Tweens run once a frame in
// the order they were made, end exactly on their targets, and take over any property that an
// older tween of the same object was moving (the older one keeps its other properties). A tween
// with no duration and no delay completes inside the call that makes it. A tween ends with its
// target, and with `owner` when that is given.
//
//   tweens.to(card, 0.3, {.alpha = 0, .ease = Ease::SineOut, .onComplete = [&] { ... }});
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Lifetime.h"
#include "engine/display/Geometry.h"
#include "engine/time/Ease.h"

namespace rf {

class DisplayObject;
class Scheduler;

struct TintTo {
  Rgb color = 0;
  double strength = 0;
};

struct TweenVars {
  // Every member has an initialiser so designated initialisers may leave any out.
  std::optional<double> x = {}, y = {}, scaleX = {}, scaleY = {}, scale = {}, rotation = {}, alpha = {},
                        width = {}, height = {};
  std::optional<TintTo> tint = {};
  Ease ease = Ease::Linear;
  double delay = 0;   // seconds before it starts
  int repeat = 0;     // further runs after the first; -1 runs forever
  bool yoyo = false;  // every other run goes backwards
  bool paused = false;
  const Lifetime* owner = nullptr;  // callbacks end with it
  std::function<void()> onStart = {};
  std::function<void()> onUpdate = {};
  std::function<void()> onComplete = {};
};

using TweenId = std::uint64_t;

class Tweens {
 public:
  // The scheduler's frames drive step(); the engine wires that.
  explicit Tweens(Scheduler& scheduler);
  Scheduler& scheduler() { return scheduler_; }
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  static Tweens* current();

  // From the present values to `vars`.
  TweenId to(DisplayObject& target, double seconds, TweenVars vars);
  // From `vars` to the present values (which are set to `vars` at once).
  TweenId from(DisplayObject& target, double seconds, TweenVars vars);
  // A number from `start` to `end`, handed to `apply` each frame. Ends with `owner`.
  TweenId number(const Lifetime& owner, double seconds, double start, double end,
                 std::function<void(double)> apply, TweenVars vars = {});

  void kill(TweenId id);
  // Stops every tween of the target; with `complete` they jump to their ends first (and call
  // their completion).
  void killTweensOf(const DisplayObject& target, bool complete = false);
  void pause(TweenId id);
  void resume(TweenId id);
  bool isTweening(const DisplayObject& target) const;
  bool alive(TweenId id) const;
  int count() const;  // tweens not yet ended

  // The clock time by which frames must run again for the tweens, given the next frame's time:
  // that frame while a tween moves something that may show or calls back on every frame. A
  // tween of something that cannot show (off the stage, hidden, covered) changes no pixel, so it
  // needs frames only shortly before its start or end calls back; never when nothing is due.
  // The frames the loop sleeps through run in order when it wakes, so the tweens end where they
  // would have.
  double nextDue(double nextFrameMs, const std::function<bool(const DisplayObject&)>& mayShow) const;

  // One frame of `ms`; the scheduler calls it.
  void step(double ms);

 private:
  struct Tween;
  Tween* find(TweenId id) const;
  TweenId add(std::unique_ptr<Tween> tween);
  void start(Tween& t);
  void advance(Tween& t, double ms);
  void apply(Tween& t, double progress);
  void finish(Tween& t);

  Scheduler& scheduler_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId nextId_ = 1;
  int depth_ = 0;
  Tweens* previous_;
};

}  // namespace rf
