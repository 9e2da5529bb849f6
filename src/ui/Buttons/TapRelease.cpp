/*
 * Records where widget and pointer are at the press and compares both at the release to decide
 * whether to call `tapped_`.
 */
#include "ui/Buttons/TapRelease.h"

#include <cmath>

namespace rf {

TapRelease::TapRelease(DisplayObject& widget, std::function<void()> tapped)
    : widget_(widget), tapped_(std::move(tapped)) {
  widget_.on(events::MouseDown, &widget_, "tapReleasePress",
             [this](Event& e) { onPress(static_cast<MouseEvent&>(e)); });
  widget_.on(events::MouseUp, &widget_, "tapReleaseRelease",
             [this](Event& e) { onRelease(static_cast<MouseEvent&>(e)); });
}

// The widget's own origin in stage coordinates.
Point TapRelease::place() const { return widget_.localToGlobal({0, 0}); }

void TapRelease::onPress(MouseEvent& e) {
  widgetAtPress_ = place();
  pointerAtPress_ = {e.stageX, e.stageY};
  armed_ = true;
}

void TapRelease::onRelease(MouseEvent& e) {
  if (!armed_) return;
  // Disarmed before the callback, so a further release needs a new press to count.
  armed_ = false;
  const Point now = place();
  // Each axis is judged alone and the limit itself still passes: a pointer moved 30 across and 35
  // down is a tap, 41 across is not.
  bool carried = std::abs(now.x - widgetAtPress_.x) > kMaxWidgetMove ||
                 std::abs(now.y - widgetAtPress_.y) > kMaxWidgetMove;
  bool dragged = std::abs(e.stageX - pointerAtPress_.x) > kMaxPointerMove ||
                 std::abs(e.stageY - pointerAtPress_.y) > kMaxPointerMove;
  if (!carried && !dragged) tapped_();
}

}  // namespace rf
