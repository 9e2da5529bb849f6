/*
 * Keeps a rounded scroll bar in step with an area's content. The constructor fixes a base length
 * and resting place; percent then reads the area's current measures, moves or shortens the bar and
 * restarts the fade. These calls raise alpha but not visibility, so the bar stays hidden.
 */
#include "ui/scroll/IOSScrollThumb.h"

#include <algorithm>

#include "engine/display/DisplayEvents.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {

namespace {
constexpr double kEdgeRoom = 4;  // the bar keeps MARGINS clear at both ends

// Without content on its axis the base length has no finite value; the shortest bar serves.
double baseFor(double areaSize, double contentSize) {
  if (!(contentSize > 0)) return IOSScrollThumb::MIN_INIT_HEIGHT;
  // An area of 200 over content of 400 gives 200 * 200 / 400 = 100; content of 4000 would give 10
  // and is held at 35.
  return std::max(IOSScrollThumb::MIN_INIT_HEIGHT, areaSize * areaSize / contentSize);
}
}  // namespace

IOSScrollThumb::IOSScrollThumb(const IOSScrollArea& area, int axis) : area_(area), axis_(axis) {
  setVisible(false);
  setAlpha(0);
  if (axis_ == IOSScrollArea::VERTICAL) {
    setX(area.areaSize(0) - (WIDTH + MARGINS));
    first_ = area.y() + MARGINS;
    setY(first_);
    base_ = baseFor(area.areaSize(1), area.contentSize(1));
    setLength(base_);
  } else {
    first_ = area.x() + MARGINS;
    setX(first_);
    setY(area.y() + area.areaSize(1) - MARGINS);
    base_ = baseFor(area.areaSize(0), area.contentSize(0));
    setLength(base_);
    setRotation(kHorizontalTurn);
  }
  fadeTimer_.on(events::Timer, this, &IOSScrollThumb::fade);
}

void IOSScrollThumb::setLength(double length) {
  length_ = std::max(MIN_HEIGHT, length);
  // hh is half of MIN_HEIGHT, so with a length of at least 5 the two rounded ends can meet but not
  // overlap.
  const double l = length_, cw = WIDTH / 8, ch = MIN_HEIGHT / 8, hw = WIDTH / 2, hh = MIN_HEIGHT / 2;
  auto& g = graphics();
  g.clear();
  g.beginFill(0x000000);
  g.moveTo(0, hh);
  g.curveTo(cw, ch, hw, 0);
  g.curveTo(WIDTH - cw, ch, WIDTH, hh);
  g.lineTo(WIDTH, l - hh);
  g.curveTo(WIDTH - cw, l - ch, hw, l);
  g.curveTo(cw, l - ch, 0, l - hh);
  g.lineTo(0, hh);
  g.endFill();
}

void IOSScrollThumb::percent(double p) {
  show();
  // The area's measures take 0 for x and 1 for y, unlike the axis constants.
  const int a = axis_ == IOSScrollArea::VERTICAL ? 1 : 0;
  const double offset = area_.position(a) - area_.rest(a);
  const double areaSize = area_.areaSize(a), contentSize = area_.contentSize(a);
  double place = 0;
  double length = base_;
  if (p < 0) {
    // With the content 20 past its rest, a base of 100 shrinks to 100 - 20 * 0.7 = 86.
    length = base_ - offset * SCRUNCH_FACTOR;
    place = first_;
  } else if (p > 1) {
    length = base_ + (offset + contentSize - areaSize) * SCRUNCH_FACTOR;
    // Uses the same minimum as setLength, so the far end stays still while the bar shrinks.
    place = first_ + areaSize - kEdgeRoom - std::max(MIN_HEIGHT, length);
  } else {
    place = first_ + (areaSize - kEdgeRoom) * p - base_ * p;
  }
  if (a == 1) {
    setLength(length);
    setY(place);
    return;
  }
  // The horizontal bar is drawn upright and turned; it is measured and placed upright.
  setRotation(0);
  setLength(length);
  setX(place);
  setRotation(kHorizontalTurn);
}

void IOSScrollThumb::show() {
  fadeTimer_.stop();
  setAlpha(ALPHA_1);
  fadeTimer_.start();
}

void IOSScrollThumb::fade(Event&) {
  setAlpha(alpha() - kFadeStep);
  if (alpha() <= 0) fadeTimer_.stop();
}

}  // namespace rf
