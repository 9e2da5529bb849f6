/*
 * Scrolls a content object inside a clipping rectangle, by drag and then by momentum, on one or
 * two axes. A press heard on the parent starts a hold; pointer moves are only noted, and a frame
 * listener turns the latest into a position and records the step. Release averages the last steps
 * into a speed and starts a timer for each axis in use, which slows the content or draws it back
 * from an overrun edge. Drag and momentum both move through setPosition, which keeps the thumb and
 * the scroll events in step.
 */
#include "ui/scroll/IOSScrollArea.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/display/Stage.h"
#include "engine/time/Scheduler.h"
#include "ui/scroll/IOSScrollThumb.h"

namespace rf {

namespace {
constexpr int kAxes = 2;
double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

IOSScrollArea::IOSScrollArea(bool reportDrag) : reportDrag_(reportDrag) {
  on(events::RemovedFromStage, this, &IOSScrollArea::onRemovedFromStage);
}

IOSScrollArea::~IOSScrollArea() {
  if (Scheduler* s = Scheduler::current()) s->offFrame(this, &IOSScrollArea::onHoldFrame);
}

double IOSScrollArea::contentSize(int axis) const {
  auto* c = item();
  if (!c) return 0;
  return axis == 0 ? c->width() : c->height();
}

double IOSScrollArea::areaSize(int axis) const { return axis == 0 ? width() : height(); }

double IOSScrollArea::position(int axis) const {
  auto* c = item();
  if (!c) return 0;
  return axis == 0 ? c->x() : c->y();
}

IOSScrollThumb* IOSScrollArea::thumb(int axis) const { return thumbs_[axis].lock().get(); }

// With rest 0, content 500 and area 200, positions run from 0 down to -300: 10 gives START, -310
// gives END, and the limits themselves give 0.
int IOSScrollArea::edge(int axis) const {
  double p = position(axis);
  if (p > rest(axis)) return START;
  if (p < rest(axis) - contentSize(axis) + areaSize(axis)) return END;
  return 0;
}

int IOSScrollArea::half(int axis) const {
  return position(axis) > rest(axis) - range(axis) / 2 ? START : END;
}

// A bare move, without the thumb update and events of setPosition.
void IOSScrollArea::place(int axis, double v) {
  auto* c = item();
  if (!c) return;
  if (axis == 0) {
    c->setX(v);
  } else {
    c->setY(v);
  }
}

void IOSScrollArea::setPosition(int axis, double v) {
  place(axis, v);
  if (auto* t = thumb(axis)) {
    double span = range(axis) + END_PAD;
    t->percent(span != 0 ? (rest(axis) - position(axis)) / span : 0);
  }
  if (axis == 0) return;
  double y = position(1);
  if (y >= kTopY) {
    dispatch(scrollEvents::Top, true);
  } else if (screenHeight_ != -1) {
    // With a screen height of 400 and content of 1000, y at -500 gives 900, so Middle; at -600 it
    // gives 1000, so Bottom. A screen height of -1 turns both off.
    dispatch(-y + screenHeight_ < contentSize(1) ? scrollEvents::Middle : scrollEvents::Bottom, true);
  }
}

void IOSScrollArea::init(bool isDisabled, double screenHeight) {
  // Read before the scale is reset: the stretch is moved into the hit area's own size, so the area
  // keeps its measure at scale 1.
  double w = width(), h = height();
  setScale(1);
  if (numChildren() > 0) {
    DisplayObject* hitArea = getChildAt(0);
    hitArea->setWidth(w);
    hitArea->setHeight(h);
    hitArea->setVisible(false);
  }
  disabled = isDisabled;
  screenHeight_ = screenHeight;
  listenForPresses();
}

void IOSScrollArea::listenForPresses() {
  // The parent is held as a raw pointer, so its lifetime token is asked before it is touched; it
  // may have gone since the last call.
  if (pressSource_ && !pressSourceLife_.expired() && pressSource_ != parent()) {
    pressSource_->off(events::MouseDown, this, &IOSScrollArea::onPress);
  }
  pressSource_ = parent();
  if (!pressSource_) return;
  pressSourceLife_ = lifetimeOf<DisplayObject>(pressSource_);
  pressSource_->on(events::MouseDown, this, &IOSScrollArea::onPress);
}

void IOSScrollArea::configure() {
  designedItem_ = param("item");
  if (designedItem_.empty()) return;
  on(events::Added, this, &IOSScrollArea::bindDesigned);
  on(events::AddedToStage, this, &IOSScrollArea::bindDesigned);
}

// Siblings are added one by one; each addition under the same parent is a chance to bind.
void IOSScrollArea::bindDesigned(Event& e) {
  if (designedItem_.empty()) return;
  auto* p = parent();
  if (!p) return;
  if (p->getChildByName(designedItem_)) {
    // The name is moved out and cleared before binding, because binding adds the mask and thumbs
    // under the same parent and so raises Added again; a nested call then finds no name and
    // returns.
    std::string name = std::move(designedItem_);
    designedItem_.clear();
    p->off(events::Added, this, &IOSScrollArea::bindDesigned);
    item(name);
    return;
  }
  if (e.type == events::AddedToStage && e.target == this) item(designedItem_);  // throws: misdesigned
  p->on(events::Added, this, &IOSScrollArea::bindDesigned);
}

void IOSScrollArea::item(std::string_view siblingName) {
  auto* p = parent();
  auto found = p ? p->childPtrByName(siblingName) : nullptr;
  if (!found) throw std::invalid_argument(std::string(siblingName) + " is not a valid DisplayObject");
  bind(found, true);
}

void IOSScrollArea::item(const std::shared_ptr<DisplayObject>& content) { bind(content, true); }

void IOSScrollArea::setItem(const std::shared_ptr<DisplayObject>& content) { bind(content, false); }

void IOSScrollArea::bind(const std::shared_ptr<DisplayObject>& content, bool thumbs) {
  if (!content) throw std::invalid_argument("null is not a valid DisplayObject");
  content_ = content;
  // The content's place at this moment becomes the limit for scrolling back, so it must stand at
  // its start when bound.
  rest_ = {content->x(), content->y()};
  // The clipping rectangle is fixed at binding: later size changes move only the scroll edges.
  mask_ = std::make_shared<Shape>();
  mask_->graphics().beginFill(0);
  mask_->graphics().drawRect(x(), y(), width(), height());
  mask_->graphics().endFill();
  if (auto* p = content->parent()) p->addChildAt(mask_, p->getChildIndex(content.get()) + 1);
  content->setMask(mask_);
  if (!thumbs) return;
  for (int axis = 0; axis < kAxes; ++axis) {
    if (hasAxis(axis)) addThumb(axis);
  }
}

void IOSScrollArea::addThumb(int axis) {
  auto* p = parent();
  if (!p || !item()) return;
  auto t = std::make_shared<IOSScrollThumb>(*this, axis == 0 ? HORIZONTAL : VERTICAL);
  p->addChildAt(t, p->getChildIndex(this));
  // The parent owns the thumb; this reference only watches it, and thumb() gives null once it has
  // gone.
  thumbs_[axis] = t;
}

void IOSScrollArea::updateList() {
  for (int axis = 0; axis < kAxes; ++axis) {
    if (!hasAxis(axis) || thumbAdded_[axis]) continue;
    // Set even when addThumb finds no parent or content, so both have to be there before the first
    // call.
    thumbAdded_[axis] = true;
    addThumb(axis);
  }
}

void IOSScrollArea::type(int t) {
  if (t < 1 || t > 3) throw std::invalid_argument("Type must be 1, 2, or 1 | 2 (eg. 3)");
  type_ = t;
}

void IOSScrollArea::reset() {
  auto* c = item();
  if (!c) return;
  c->setY(rest_.y);
  c->setX(rest_.x);
}

void IOSScrollArea::stopHold() {
  if (Scheduler* s = Scheduler::current()) s->offFrame(this, &IOSScrollArea::onHoldFrame);
  if (holdStage_ && !holdStageLife_.expired()) {
    holdStage_->off(events::MouseUp, this, &IOSScrollArea::onRelease);
    holdStage_->off(events::MouseMove, this, &IOSScrollArea::onMove);
  }
  holdStage_ = nullptr;
}

void IOSScrollArea::disable() {
  if (pressSource_ && !pressSourceLife_.expired())
    pressSource_->off(events::MouseDown, this, &IOSScrollArea::onPress);
  pressSource_ = nullptr;
  stopHold();
}

void IOSScrollArea::onRemovedFromStage(Event& e) {
  if (e.target == this) stopHold();
}

void IOSScrollArea::onPress(MouseEvent& e) {
  // The flag takes effect at the next press and drops the listener, so clearing it later is not
  // enough; listenForPresses has to run again.
  if (disabled) {
    disable();
    return;
  }
  for (auto& m : momentum_) {
    if (m.timer) m.timer->stop();
  }
  for (int axis = 0; axis < kAxes; ++axis) {
    if (hasAxis(axis) && edge(axis) == START) place(axis, rest(axis));
  }
  // Cleared before the early returns: without a press point, a press outside the area can neither
  // drag nor start momentum.
  pressPoint_.reset();
  dragOrigin_ = {};
  releaseSign_ = {0, 0};
  auto* c = item();
  Stage* st = stage();
  if (!c || !st) return;
  // A first step of zero, so a release before any frame gives no speed.
  moves_.assign(1, Point{0, 0});
  if (!getBounds(st).contains(e.stageX, e.stageY)) return;
  pressPoint_ = Point{e.stageX, e.stageY};
  pointer_ = *pressPoint_;
  // Area and content both resting at 20, with the content scrolled to -80, give -80 - 20 + 20 =
  // -80, its present place, so the drag starts without a jump.
  dragOrigin_ = {c->x() - x() + rest_.x, c->y() - y() + rest_.y};
  holdStage_ = st;
  holdStageLife_ = lifetimeOf<DisplayObject>(st);
  st->on(events::MouseMove, this, &IOSScrollArea::onMove);
  st->on(events::MouseUp, this, &IOSScrollArea::onRelease);
  if (Scheduler* s = Scheduler::current()) s->onFrame(this, &IOSScrollArea::onHoldFrame);
}

void IOSScrollArea::onMove(MouseEvent& e) { pointer_ = {e.stageX, e.stageY}; }

void IOSScrollArea::onHoldFrame() {
  if (!pressPoint_ || !item()) return;
  const double pointer[kAxes] = {pointer_.x - pressPoint_->x, pointer_.y - pressPoint_->y};
  const double origin[kAxes] = {dragOrigin_.x, dragOrigin_.y};
  double target[kAxes] = {0, 0};
  Point move{0, 0};
  for (int axis = 0; axis < kAxes; ++axis) {
    if (!hasAxis(axis)) continue;
    double d = pointer[axis];
    if (edge(axis) != 0) {
      // Overshoot is signed: 40 beyond rest gives 40 and lowers d, 40 beyond the end gives -40 and
      // raises it, so the pull meets resistance on either side.
      double overshoot = position(axis) - (half(axis) == START ? rest(axis) : endRest(axis));
      d -= overshoot * kRubberBand;
    }
    target[axis] = origin[axis] + d;
    (axis == 0 ? move.x : move.y) = target[axis] - position(axis);
  }
  moves_.push_back(move);
  for (int axis = 0; axis < kAxes; ++axis) {
    if (hasAxis(axis)) setPosition(axis, target[axis]);
  }
}

void IOSScrollArea::onRelease(MouseEvent&) {
  stopHold();
  momentumEnded_ = false;
  if (!pressPoint_) return;
  // Steps of 0, -10 and -14 give (-10 - 14) / 2 = -12 a frame; unless that is under kMinSpeed and
  // dropped, it is halved to -6 past an edge.
  std::size_t n = std::min<std::size_t>(2, moves_.size());
  double speed[kAxes] = {0, 0};
  for (std::size_t i = moves_.size() - n; i < moves_.size(); ++i) {
    speed[0] += moves_[i].x;
    speed[1] += moves_[i].y;
  }
  for (int axis = 0; axis < kAxes; ++axis) {
    speed[axis] = hasAxis(axis) && n > 0 ? speed[axis] / static_cast<double>(n) : 0;
    if (std::abs(speed[axis]) < kMinSpeed) speed[axis] = 0;
    if (edge(axis) != 0) speed[axis] /= 2;
    releaseSign_[axis] = sign(speed[axis]);
  }
  for (int axis = 0; axis < kAxes; ++axis) {
    // Started even at speed 0, because content let go past an edge still has to be drawn back.
    if (hasAxis(axis)) startMomentum(axis, speed[axis], releaseSign_[axis]);
  }
  pressPoint_.reset();
  if (reportDrag_ && item() && item()->x() < kDragCheckX) dispatch(scrollEvents::DraggingCheck, true);
}

void IOSScrollArea::startMomentum(int axis, double v, double s) {
  Momentum& m = momentum_[axis];
  if (m.timer) m.timer->stop();
  m.timer = std::make_unique<Timer>(kMomentumMs);
  m.v = v;
  m.s = s;
  m.timer->on(events::Timer, this, axis == 0 ? "momentumX" : "momentumY",
              [this, axis](Event&) { tick(axis); });
  m.timer->start();
}

void IOSScrollArea::tick(int axis) {
  Momentum& m = momentum_[axis];
  auto stop = [&] {
    momentumEnded_ = true;
    m.timer->stop();
  };
  // momentumEnded_ is shared by the axes, so unless drags are reported, the first axis to finish
  // stops the other at its next tick.
  if (!reportDrag_ && momentumEnded_) {
    m.timer->stop();
    return;
  }
  if (!item()) return stop();
  // Both are judged before the move and kept through the tick, so the tests below ask where the
  // content came from.
  const int e = edge(axis), h = half(axis);
  double step = MOMENTUM_DEFAULT * m.s;
  // The step is subtracted from v, so past START it drives the content down towards rest and past
  // END, being negative, up again.
  if (e == START) {
    step = MOMENTUM_HASTE;
    if (m.v > MOMENTUM_CHUNK) m.v /= MOMENTUM_HASTE;
  } else if (e == END) {
    step = -MOMENTUM_HASTE;
    if (m.v < -MOMENTUM_CHUNK) m.v /= MOMENTUM_HASTE;
  } else if (m.s == 0) {
    step = 0;
    m.v = 0;
  }
  m.v -= step;
  setPosition(axis, position(axis) + m.v);

  const double p = position(axis), v = m.v;
  bool atEdge = false;
  // When the next step would cross the limit, the content is set on it: rest 0, p 5 and v -8 give
  // -3. Content released while already moving inward is exempt and glides on through.
  if (e == START && (m.s > 0 || (m.s == 0 && h == START)) && p + v < rest(axis)) {
    if (h == START) setPosition(axis, rest(axis));
    atEdge = true;
  } else if (e == END && (m.s < 0 || (m.s == 0 && h == END)) && p + v > endRest(axis)) {
    atEdge = true;
  } else if (e == 0 &&
             ((m.s > 0 && v <= kStopSpeed) || (m.s < 0 && v >= -kStopSpeed) || (v == 0 && step == 0))) {
    return stop();
  }
  if (!atEdge) return;
  if (h == END) setPosition(axis, endRest(axis));
  stop();
}

}  // namespace rf
