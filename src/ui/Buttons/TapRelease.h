#pragma once
// The tap-release rule of the close button and the popup backdrop: a press arms the widget, and
// a release on it counts as a tap unless the widget moved more than 5 units on an axis (a scroll
// or a moving parent carried it) or the pointer moved more than 40 (a drag). The widget's place
// is taken on the stage: a list scrolls by moving its content, the widget's parent, so the
// widget's place within that parent would never change.
#include <functional>

#include "engine/display/DisplayEvents.h"
#include "engine/display/DisplayObject.h"

namespace rf {

class TapRelease {
 public:
  static constexpr double kMaxWidgetMove = 5;
  static constexpr double kMaxPointerMove = 40;

  // Listens on `widget` for as long as the widget lives; `tapped` runs for each counted tap.
  TapRelease(DisplayObject& widget, std::function<void()> tapped);

  bool armed() const { return armed_; }

 private:
  void onPress(MouseEvent& e);
  void onRelease(MouseEvent& e);
  Point place() const;

  DisplayObject& widget_;
  std::function<void()> tapped_;
  bool armed_ = false;
  Point widgetAtPress_;
  Point pointerAtPress_;
};

}  // namespace rf
