/*
 * Plays a ClipSymbol as a display container. Construction settles on a symbol, checks it and shows
 * frame 1; after that, frame changes go through showFrame(), which adds and removes designed
 * children, applies keyframes, then runs the frame's script and dispatches its events. While
 * playing, the scheduler calls tick(), which turns elapsed time into frame steps. Scripts and
 * listeners may destroy the clip, so code that continues after them first checks a lifetime token.
 */
#include "engine/clips/MovieClip.h"

#include <algorithm>

#include "engine/clips/ClipLibrary.h"
#include "engine/time/Scheduler.h"

namespace rf {

namespace {

// One shared symbol with a single frame and no children, so symbol_ is set even for a clip made
// from nothing, and such a clip needs no library.
std::shared_ptr<const ClipSymbol> emptySymbol() {
  static const auto empty = std::make_shared<const ClipSymbol>();
  return empty;
}

ClipLibrary& library(std::string_view symbol) {
  ClipLibrary* lib = ClipLibrary::current();
  if (!lib)
    throw ClipError("clip \"" + std::string(symbol) + "\" needs a clip library: make an Engine first");
  return *lib;
}

// The props in force on `frame`: the base, overlaid by the last keyframe at or before it, moved
// towards the next keyframe when that keyframe tweens.
ChildProps propsAt(const ChildSpec& spec, int frame) {
  auto overlay = [](ChildProps base, const ChildProps& top) {
    auto take = [](auto& dst, const auto& src) {
      if (src) dst = src;
    };
    take(base.x, top.x), take(base.y, top.y), take(base.scaleX, top.scaleX), take(base.scaleY, top.scaleY);
    take(base.rotation, top.rotation), take(base.alpha, top.alpha), take(base.visible, top.visible);
    return base;
  };
  // The keys are sorted by frame: key ends as the last one at or before the frame, next as the
  // first one after it.
  const Keyframe* key = nullptr;
  const Keyframe* next = nullptr;
  for (const Keyframe& k : spec.keys) {
    if (k.frame <= frame)
      key = &k;
    else if (!next)
      next = &k;
  }
  if (!key) return spec.props;
  // Each keyframe overlays the child's base props, not the keyframe before it, so a value set only
  // by an earlier key does not carry over.
  ChildProps at = overlay(spec.props, key->props);
  if (!key->tween || !next || next->frame <= key->frame) return at;
  const ChildProps to = overlay(spec.props, next->props);
  // With keys on frames 1 and 11, frame 4 gives t = 3 / 10; an x going from 0 to 100 is then 30.
  const double t = static_cast<double>(frame - key->frame) / (next->frame - key->frame);
  // A value moves only when both ends have one; otherwise it stays as the current key has it.
  // Visibility is not mixed and switches at the next key.
  auto mix = [t](std::optional<double>& a, const std::optional<double>& b) {
    if (a && b) a = *a + (*b - *a) * t;
  };
  mix(at.x, to.x), mix(at.y, to.y), mix(at.scaleX, to.scaleX), mix(at.scaleY, to.scaleY);
  mix(at.rotation, to.rotation), mix(at.alpha, to.alpha);
  return at;
}

void applyProps(DisplayObject& o, const ChildProps& p) {
  if (p.x) o.setX(*p.x);
  if (p.y) o.setY(*p.y);
  if (p.scaleX) o.setScaleX(*p.scaleX);
  if (p.scaleY) o.setScaleY(*p.scaleY);
  if (p.rotation) o.setRotation(*p.rotation);
  if (p.alpha) o.setAlpha(*p.alpha);
  if (p.visible) o.setVisible(*p.visible);
}

}  // namespace

MovieClip::MovieClip() {
  ClipLibrary* lib = ClipLibrary::current();
  // Set when ClipLibrary::make() is constructing a registered class; a MovieClip made directly
  // gets the empty symbol.
  auto pending = lib ? lib->takePending() : nullptr;
  build(pending ? pending : emptySymbol());
}

MovieClip::MovieClip(std::string_view symbol) {
  ClipLibrary& lib = library(symbol);
  // Discards a symbol left pending for this object. Otherwise a child made during build() through
  // MovieClip() would take it as its own.
  lib.takePending();
  build(lib.symbol(symbol));
}

MovieClip::MovieClip(std::shared_ptr<const ClipSymbol> symbol) {
  if (ClipLibrary* lib = ClipLibrary::current()) lib->takePending();
  build(std::move(symbol));
}

MovieClip::~MovieClip() = default;

const std::string& MovieClip::symbolName() const { return symbol_->name; }

// A designed child is made when its frames are first shown (a mask with what it masks), then
// kept: a clip of many frames holds only the children of the frames it has shown.
void MovieClip::build(std::shared_ptr<const ClipSymbol> symbol) {
  symbol_ = std::move(symbol);
  setName(symbol_->name);
  const auto& specs = symbol_->children;
  // Called only for its throw: a clip with children fails here, before any state is set up, when
  // there is no library.
  if (!specs.empty()) library(symbol_->name);
  for (const ChildSpec& spec : specs) {
    if (!spec.mask.empty() && designedIndex(spec.mask) == specs.size())
      throw ClipError("clip \"" + symbol_->name + "\": no mask \"" + spec.mask + "\"");
  }
  designed_.assign(specs.size(), nullptr);
  // True means the timeline may add the child. It starts true so that the first showing works.
  timelineRemoved_.assign(specs.size(), true);
  // Forced, so the frame is applied whatever current_ holds. This runs inside the constructor, so
  // events on frame 1 are dispatched before a derived class's constructor body has run.
  showFrame(1, true);
}

// Returns the number of children when no name matches, which build() uses as its test for a
// missing mask. With duplicate names the first one counts.
std::size_t MovieClip::designedIndex(std::string_view name) const {
  const auto& specs = symbol_->children;
  const auto at = std::find_if(specs.begin(), specs.end(), [&](const ChildSpec& s) { return s.name == name; });
  return static_cast<std::size_t>(at - specs.begin());
}

const std::shared_ptr<DisplayObject>& MovieClip::designed(std::size_t i) {
  if (designed_[i]) return designed_[i];
  const auto& specs = symbol_->children;
  // Stored before the mask is looked up, so two children that mask each other find the finished
  // entry instead of recursing without end.
  designed_[i] = library(symbol_->name).makeChild(specs[i]);
  if (!specs[i].mask.empty()) designed_[i]->setMask(designed(designedIndex(specs[i].mask)));
  for (std::size_t j = 0; j < specs.size(); ++j) {
    if (j != i && designed_[j] && !specs[j].mask.empty() && designedIndex(specs[j].mask) == i)
      designed_[j]->setMask(designed_[i]);
  }
  return designed_[i];
}

void MovieClip::showFrame(int frame, bool force) {
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == current_ && !force) return;
  current_ = frame;
  DisplayObject* previous = nullptr;  // the designed child placed last, to insert the next above it
  for (std::size_t i = 0; i < designed_.size(); ++i) {
    const ChildSpec& spec = symbol_->children[i];
    const int last = spec.lastFrame > 0 ? spec.lastFrame : totalFrames();
    const bool present = spec.firstFrame <= frame && frame <= last;
    if (!present) {
      const auto& object = designed_[i];
      // A child that code has moved to another parent is left there, and its flag stays false, so
      // the timeline does not take it back later.
      if (object && object->parent() == this) {
        removeChild(object.get());
        timelineRemoved_[i] = true;
      }
      continue;
    }
    const auto& object = designed(i);
    if (object->parent() != this) {
      if (!timelineRemoved_[i]) continue;  // code took it away; the timeline leaves it so
      // Inserted just above the designed child below it, so children added by code keep their
      // places: with A, C and a code-made X present, B enters at index 1 and gives A, B, C, X.
      addChildAt(object, previous ? getChildIndex(previous) + 1 : 0);
      timelineRemoved_[i] = false;
    }
    // Children without keys are not touched here, so a position set by code survives frame
    // changes.
    if (!spec.keys.empty()) applyProps(*object, propsAt(spec, frame));
    previous = object.get();
  }
  const auto life = lifetimeToken();
  if (auto script = scripts_.find(frame); script != scripts_.end()) {
    // Runs a copy, because the script may replace its own entry through addFrameScript() while it
    // is running.
    auto fn = script->second;
    fn();
    if (life.expired()) return;
  }
  if (auto ev = symbol_->events.find(frame); ev != symbol_->events.end()) {
    for (const FrameEvent& e : ev->second) {
      Event event{e.type, e.bubbles};
      dispatch(event);
      if (life.expired()) return;
    }
  }
}

std::string MovieClip::currentLabel() const {
  std::string label;
  for (const auto& [name, frame] : symbol_->labels) {
    // Labels are sorted by frame, so the last match is the nearest one behind: with labels on 1
    // and 10, frame 12 reports the second. Before the first label the result is empty.
    if (frame <= current_) label = name;
  }
  return label;
}

bool MovieClip::hasLabel(std::string_view label) const {
  return std::any_of(symbol_->labels.begin(), symbol_->labels.end(),
                     [&](const auto& l) { return l.first == label; });
}

int MovieClip::frameOf(std::string_view label) const {
  for (const auto& [name, frame] : symbol_->labels) {
    if (name == label) return frame;
  }
  throw ClipError("clip \"" + symbol_->name + "\" has no label \"" + std::string(label) + "\"");
}

void MovieClip::gotoAndStop(int frame) {
  // Stops first, so a script on the target frame can still call play() and have it last.
  stop();
  showFrame(frame, false);
}

void MovieClip::gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }

void MovieClip::gotoAndPlay(int frame) {
  const auto life = lifetimeToken();
  showFrame(frame, false);
  // play() follows the frame's script and events, and is skipped when one of them destroyed the
  // clip.
  if (!life.expired()) play();
}

void MovieClip::gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }

void MovieClip::play() {
  if (playing_) return;
  Scheduler* scheduler = Scheduler::current();
  // Without a scheduler the clip stays stopped, and a later play() can try again.
  if (!scheduler) return;
  playing_ = true;
  carry_ = 0;
  scheduler->onFrame(this, "play", [this] { tick(); });
}

void MovieClip::stop() {
  if (!playing_) return;
  playing_ = false;
  if (Scheduler* scheduler = Scheduler::current()) scheduler->offFrame(this, "play");
}

std::string MovieClip::param(std::string_view name, std::string_view fallback) const {
  auto it = params_.find(name);
  return it != params_.end() ? it->second : std::string(fallback);
}

void MovieClip::setParams(ClipParams params) {
  // Stored before configure() runs, so that param() already answers with the new values there.
  params_ = std::move(params);
  configure();
}

// Holds one script per frame, a new one replacing the old. Adding it does not run it, even for the
// frame now showing.
void MovieClip::addFrameScript(int frame, std::function<void()> script) {
  scripts_[frame] = std::move(script);
}

void MovieClip::tick() {
  carry_ += Scheduler::kFrameMs;
  const double frameMs = 1000.0 / fps();
  const auto life = lifetimeToken();
  // Time left over stays in carry_: at 50 fps a frame lasts 20 ms, so 45 ms shows two frames and
  // keeps 5. Frames are shown one by one so that none of their scripts is skipped, and playing_ is
  // tested each round so that a script's stop() ends the loop.
  while (playing_ && carry_ >= frameMs) {
    carry_ -= frameMs;
    showFrame(current_ >= totalFrames() ? 1 : current_ + 1, false);
    if (life.expired()) return;
  }
}

}  // namespace rf
