#pragma once
// A rounded bar that follows a scroll area's content along one axis. Thumbs are made hidden and
// stay hidden; they still track the content, so their state is there for whoever shows them.
#include <memory>

#include "engine/display/Sprite.h"
#include "engine/time/Timer.h"

namespace rf {

class IOSScrollArea;

class IOSScrollThumb : public Shape {
 public:
  static constexpr double MARGINS = 2;
  static constexpr double WIDTH = 5;
  static constexpr double MIN_INIT_HEIGHT = 35;
  static constexpr double MIN_HEIGHT = 5;
  static constexpr double ALPHA_1 = 0.5;
  static constexpr double SCRUNCH_FACTOR = 0.7;
  static constexpr double kFadeStepMs = 4;
  static constexpr double kFadeStep = 0.04;
  static constexpr double kHorizontalTurn = 270;

  // `axis` is IOSScrollArea::VERTICAL or IOSScrollArea::HORIZONTAL. The area must have its
  // content bound: the thumb's place and base length come from both.
  IOSScrollThumb(const IOSScrollArea& area, int axis);

  int axis() const { return axis_; }
  double baseLength() const { return base_; }
  double length() const { return length_; }
  // The bar's length (at least MIN_HEIGHT); redraws it.
  void setLength(double length);
  // Places the bar for a content position given as a share of the range (below 0 or above 1
  // means beyond an edge, where the bar shortens).
  void percent(double p);
  // Shows the bar at ALPHA_1 and fades it out.
  void show();

 private:
  void fade(Event&);

  const IOSScrollArea& area_;
  int axis_;
  double first_ = 0;  // the bar's place along its axis at rest
  double base_ = MIN_INIT_HEIGHT;
  double length_ = 0;
  Timer fadeTimer_{kFadeStepMs};
};

}  // namespace rf
