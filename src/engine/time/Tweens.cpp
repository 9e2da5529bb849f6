/*
 * Moves properties of display objects, or a plain number, from start values to end values over
 * time. A new tween goes through add(), which starts it at once if it has no delay and is not
 * paused; otherwise step() counts its delay down. Each step() calls advance() per tween, which
 * turns elapsed time into eased progress, lets apply() write the values and calls finish() at the
 * end. Ended tweens are only marked, and the outermost step() erases them, so references stay good
 * while callbacks run.
 */
#include "engine/time/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/time/Scheduler.h"

namespace rf {

namespace {

Tweens* currentTweens = nullptr;

// Each value is a bit position in the props mask and an index into from[] and to[]. The four tint
// entries must stay last: apply() writes everything below kTintR one by one and the tint in a
// single call.
enum Prop {
  kX,
  kY,
  kScaleX,
  kScaleY,
  kRotation,
  kAlpha,
  kWidth,
  kHeight,
  kTintR,
  kTintG,
  kTintB,
  kTintS,
  kProps
};
constexpr unsigned kTintMask = (1u << kTintR) | (1u << kTintG) | (1u << kTintB) | (1u << kTintS);

double read(const DisplayObject& o, int p) {
  switch (p) {
    case kX:
      return o.x();
    case kY:
      return o.y();
    case kScaleX:
      return o.scaleX();
    case kScaleY:
      return o.scaleY();
    case kRotation:
      return o.rotation();
    case kAlpha:
      return o.alpha();
    case kWidth:
      return o.width();
    case kHeight:
      return o.height();
    case kTintR:
      // Colour channels are multiplied by the strength, so a blend towards strength 0 fades the
      // tint evenly. tintColorOf() divides the strength out again.
      return redOf(o.tintColor()) * o.tintStrength();
    case kTintG:
      return greenOf(o.tintColor()) * o.tintStrength();
    case kTintB:
      return blueOf(o.tintColor()) * o.tintStrength();
    case kTintS:
      return o.tintStrength();
    default:
      return 0;
  }
}

void write(DisplayObject& o, int p, double v) {
  switch (p) {
    case kX:
      return o.setX(v);
    case kY:
      return o.setY(v);
    case kScaleX:
      return o.setScaleX(v);
    case kScaleY:
      return o.setScaleY(v);
    case kRotation:
      return o.setRotation(v);
    case kAlpha:
      return o.setAlpha(v);
    case kWidth:
      return o.setWidth(v);
    case kHeight:
      return o.setHeight(v);
    default:
      return;
  }
}

// The tint's colour back from its premultiplied offsets.
Rgb tintColorOf(double r, double g, double b, double s) {
  // No strength means no colour to recover, and this avoids dividing by zero. Otherwise an offset
  // of 0.25 at strength 0.5 gives 0.5 * 255 = 127.5, rounded to 128.
  if (s <= 0) return 0;
  auto channel = [&](double v) { return static_cast<Rgb>(std::clamp(std::lround(v / s * 255.0), 0L, 255L)); };
  return (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

}  // namespace

struct Tweens::Tween {
  TweenId id = 0;
  DisplayObject* target = nullptr;
  std::weak_ptr<const void> targetLife;
  std::weak_ptr<const void> ownerLife;
  bool watchOwner = false;
  double duration = 0;   // ms
  double delayLeft = 0;  // ms
  double elapsed = 0;    // ms into the current run
  int run = 0;
  bool started = false, done = false, paused = false, isFrom = false;
  unsigned props = 0;
  double from[kProps] = {};
  double to[kProps] = {};
  std::optional<TintTo> tintEnd;
  std::function<void(double)> number;
  TweenVars vars;

  // The object behind `target` may already be destroyed, so this must be checked before following
  // the pointer; the token tells without touching it.
  bool gone() const {
    return done || (target && targetLife.expired()) || (watchOwner && ownerLife.expired());
  }
};

// Instances nest: the newest becomes current and hands back to the one before it when destroyed.
Tweens::Tweens(Scheduler& scheduler) : scheduler_(scheduler), previous_(currentTweens) {
  currentTweens = this;
}

Tweens::~Tweens() {
  if (currentTweens == this) currentTweens = previous_;
}

Tweens* Tweens::current() { return currentTweens; }

namespace {
// Fills `values` for the members that are set and returns their bits: x and alpha alone give 1 +
// 32 = 33. A given `scale` wins over both scaleX and scaleY.
unsigned propsOf(const TweenVars& v, double* values) {
  unsigned mask = 0;
  auto set = [&](int p, const std::optional<double>& o) {
    if (!o) return;
    mask |= 1u << p;
    values[p] = *o;
  };
  set(kX, v.x);
  set(kY, v.y);
  set(kScaleX, v.scale ? v.scale : v.scaleX);
  set(kScaleY, v.scale ? v.scale : v.scaleY);
  set(kRotation, v.rotation);
  set(kAlpha, v.alpha);
  set(kWidth, v.width);
  set(kHeight, v.height);
  if (v.tint) {
    const double s = v.tint->strength;
    set(kTintR, redOf(v.tint->color) * s);
    set(kTintG, greenOf(v.tint->color) * s);
    set(kTintB, blueOf(v.tint->color) * s);
    set(kTintS, s);
  }
  return mask;
}
}  // namespace

// Only the end values are stored here. The start values are read in start(), so a delayed tween
// sets out from wherever the object is once the delay is over.
TweenId Tweens::to(DisplayObject& target, double seconds, TweenVars vars) {
  auto t = std::make_unique<Tween>();
  t->target = &target;
  t->targetLife = target.lifetimeToken();
  t->duration = std::max(0.0, seconds) * 1000.0;
  t->props = propsOf(vars, t->to);
  t->tintEnd = vars.tint;
  t->vars = std::move(vars);
  return add(std::move(t));
}

TweenId Tweens::from(DisplayObject& target, double seconds, TweenVars vars) {
  auto t = std::make_unique<Tween>();
  t->target = &target;
  t->targetLife = target.lifetimeToken();
  t->duration = std::max(0.0, seconds) * 1000.0;
  t->props = propsOf(vars, t->from);
  t->isFrom = true;
  // The present values must be read before apply() below overwrites them with the start values.
  for (int p = 0; p < kProps; ++p) {
    if (t->props & (1u << p)) t->to[p] = read(target, p);
  }
  // Keeps the exact colour and strength for the last frame, which the rounding in tintColorOf()
  // could otherwise miss.
  t->tintEnd = TintTo{target.tintColor(), target.tintStrength()};
  t->vars = std::move(vars);
  Tween& ref = *t;
  apply(ref, 0);  // shows the start at once
  return add(std::move(t));
}

// The number travels in slot 0 of from[] and to[], with no target and an empty props mask, so
// start() has nothing to read or take over.
TweenId Tweens::number(const Lifetime& owner, double seconds, double start, double end,
                       std::function<void(double)> applyFn, TweenVars vars) {
  auto t = std::make_unique<Tween>();
  t->ownerLife = owner.lifetimeToken();
  t->watchOwner = true;
  t->duration = std::max(0.0, seconds) * 1000.0;
  t->from[0] = start;
  t->to[0] = end;
  t->number = std::move(applyFn);
  t->vars = std::move(vars);
  return add(std::move(t));
}

TweenId Tweens::add(std::unique_ptr<Tween> t) {
  t->id = nextId_++;
  t->delayLeft = std::max(0.0, t->vars.delay) * 1000.0;
  t->paused = t->vars.paused;
  if (t->vars.owner) {
    t->ownerLife = t->vars.owner->lifetimeToken();
    t->watchOwner = true;
  }
  if (t->vars.repeat < 0 && t->duration <= 0) t->vars.repeat = 0;  // a run of no time cannot repeat forever
  Tween& ref = *t;
  // The tween must be in the list before start(), whose search for older tweens stops at it.
  // Callbacks may add more and make the vector grow, but `ref` stays valid because each tween has
  // its own allocation.
  tweens_.push_back(std::move(t));
  const TweenId id = ref.id;
  if (ref.delayLeft <= 0 && !ref.paused) {
    // While depth_ is above zero, a step() called from a callback erases nothing, so `ref`
    // survives.
    ++depth_;
    start(ref);
    if (!ref.gone() && ref.duration <= 0) advance(ref, 0);  // completes inside the call
    --depth_;
  }
  return id;
}

void Tweens::start(Tween& t) {
  t.started = true;
  if (t.target && !t.isFrom) {
    for (int p = 0; p < kProps; ++p) {
      if (t.props & (1u << p)) t.from[p] = read(*t.target, p);
    }
  }
  // Take the properties over from older tweens of the same object.
  if (t.target) {
    for (const auto& other : tweens_) {
      if (other.get() == &t) break;
      // An older tween still waiting out its delay keeps its properties.
      if (other->target != t.target || other->gone() || !other->started) continue;
      other->props &= ~t.props;
      if ((t.props & kTintMask) != 0) other->tintEnd.reset();
      // An older tween left with nothing to move ends here without calling its onComplete.
      if (other->props == 0) other->done = true;
    }
  }
  if (t.vars.onStart) t.vars.onStart();
}

void Tweens::apply(Tween& t, double progress) {
  auto value = [&](int p) {
    // The ends are returned as stored, since from + (to - from) may differ from `to` by a rounding
    // error.
    if (progress == 1) return t.to[p];
    if (progress == 0) return t.from[p];
    return t.from[p] + (t.to[p] - t.from[p]) * progress;
  };
  if (t.number) {
    t.number(value(0));
    return;
  }
  for (int p = 0; p < kTintR; ++p) {
    if (t.props & (1u << p)) write(*t.target, p, value(p));
  }
  if (t.props & kTintMask) {
    if (progress == 1 && t.tintEnd) {
      t.target->setTint(t.tintEnd->color, t.tintEnd->strength);
    } else {
      t.target->setTint(tintColorOf(value(kTintR), value(kTintG), value(kTintB), value(kTintS)),
                        value(kTintS));
    }
  }
}

void Tweens::finish(Tween& t) {
  // Set before the callback, so inside onComplete the tween no longer counts as alive and a nested
  // killTweensOf() passes over it.
  t.done = true;
  // Tweens are erased only between frames, so `t` outlives its own callbacks.
  if (t.vars.onComplete) t.vars.onComplete();
}

void Tweens::step(double ms) {
  ++depth_;
  // The count is fixed first, so tweens made by callbacks wait for the next step. Indexing is
  // needed because such additions can move the vector's storage.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) advance(*tweens_[i], ms);
  --depth_;
  if (depth_ == 0) std::erase_if(tweens_, [](const auto& t) { return t->gone(); });
}

void Tweens::advance(Tween& t, double ms) {
  if (t.gone()) {
    t.done = true;
    return;
  }
  if (t.paused) return;
  double dt = ms;
  if (!t.started) {
    t.delayLeft -= dt;
    if (t.delayLeft > 0) return;
    // The part of the frame beyond the delay goes to the first run: with 10 ms of delay left and a
    // 16 ms frame, the run begins 6 ms in.
    dt = -t.delayLeft;
    start(t);
    if (t.gone()) return;
  }
  t.elapsed += dt;
  // One long frame may cover several runs. With a duration of 100, repeat 3 and 250 ms elapsed,
  // two runs are used up and 50 ms remain. The last run is never subtracted, which lets `ended`
  // become true.
  while (t.elapsed >= t.duration - Scheduler::kSlackMs && t.vars.repeat != 0 &&
         (t.vars.repeat < 0 || t.run < t.vars.repeat)) {
    ++t.run;
    t.elapsed = t.duration > 0 ? t.elapsed - t.duration : 0;
    if (t.duration <= 0) break;
  }
  const bool ended = t.elapsed >= t.duration - Scheduler::kSlackMs;
  const bool backwards = t.vars.yoyo && (t.run % 2 == 1);
  const double eased = ease(t.vars.ease, ended ? 1.0 : t.elapsed / t.duration);
  apply(t, backwards ? (eased == 1 ? 0.0 : 1 - eased) : eased);
  // Setting a value can run a caller's function that kills the tween or destroys its owner, hence
  // a check here and another after onUpdate.
  if (t.gone()) return;
  if (t.vars.onUpdate) t.vars.onUpdate();
  if (ended && !t.gone()) finish(t);
}

namespace {

// A tween is woken this many frames before its callback is due, so the callback still runs on
// its own frame whatever the rounding of the frames' times.
constexpr double kEarlyFrames = 2;

}  // namespace

// Gives the earliest time some tween needs a frame. Ended and paused tweens ask for nothing, and
// the gone() test also guards the use of the target passed to mayShow.
double Tweens::nextDue(double nextFrameMs, const std::function<bool(const DisplayObject&)>& mayShow) const {
  double best = Scheduler::kNever;
  const double lastFrameMs = nextFrameMs - Scheduler::kFrameMs;
  for (const auto& p : tweens_) {
    const Tween& t = *p;
    if (t.gone() || t.paused) continue;
    if (t.number || t.vars.onUpdate || mayShow(*t.target)) return nextFrameMs;
    // Tween time left until the callback that comes next.
    double left = Scheduler::kNever;
    const double delay = t.started ? 0 : t.delayLeft;
    if (!t.started && t.vars.onStart) left = delay;
    if (t.vars.onComplete && t.vars.repeat >= 0) {
      // Counts the whole runs after the present one. With a duration of 1000, repeat 2, and 400 ms
      // into the first run, 600 + 2 * 1000 = 2600 ms are left.
      const double runs = static_cast<double>(t.vars.repeat - std::min(t.run, t.vars.repeat));
      left = std::min(left, delay + t.duration - t.elapsed + runs * t.duration);
    }
    best = std::min(best, lastFrameMs + left - kEarlyFrames * Scheduler::kFrameMs);
  }
  return std::max(best, nextFrameMs);
}

// Ended tweens count as missing even before they are erased, so kill, pause and resume on an old
// id do nothing.
Tweens::Tween* Tweens::find(TweenId id) const {
  for (const auto& t : tweens_) {
    if (t->id == id && !t->gone()) return t.get();
  }
  return nullptr;
}

void Tweens::kill(TweenId id) {
  if (Tween* t = find(id)) t->done = true;
}

void Tweens::killTweensOf(const DisplayObject& target, bool complete) {
  // Tweens that completions start are left alone, or a tween that restarts itself never ends.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (t.target != &target || t.gone()) continue;
    if (!complete) {
      t.done = true;
      continue;
    }
    // A tween still in its delay has not read its start values, and a yoyo may have to end on
    // them.
    if (!t.started) start(t);
    // An odd repeat count ends a yoyo where it began: x from 10 to 50 with repeat 1 lands on 10. A
    // tween that repeats forever has no last run, so its present run decides.
    const bool backwards = t.vars.yoyo && ((t.vars.repeat > 0 ? t.vars.repeat : t.run) % 2 == 1);
    apply(t, backwards ? 0.0 : 1.0);
    finish(t);
  }
}

void Tweens::pause(TweenId id) {
  if (Tween* t = find(id)) t->paused = true;
}

void Tweens::resume(TweenId id) {
  if (Tween* t = find(id)) t->paused = false;
}

bool Tweens::isTweening(const DisplayObject& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return t->target == &target && !t->gone(); });
}

bool Tweens::alive(TweenId id) const { return find(id) != nullptr; }

int Tweens::count() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->gone(); }));
}

}  // namespace rf
