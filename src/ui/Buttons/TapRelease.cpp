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

void TapRelease::onPress(MouseEvent& e) {
  widgetAtPress_ = {widget_.x(), widget_.y()};
  pointerAtPress_ = {e.stageX, e.stageY};
  armed_ = true;
}

void TapRelease::onRelease(MouseEvent& e) {
  if (!armed_) return;
  armed_ = false;
  bool carried = std::abs(widget_.x() - widgetAtPress_.x) > kMaxWidgetMove ||
                 std::abs(widget_.y() - widgetAtPress_.y) > kMaxWidgetMove;
  bool dragged = std::abs(e.stageX - pointerAtPress_.x) > kMaxPointerMove ||
                 std::abs(e.stageY - pointerAtPress_.y) > kMaxPointerMove;
  if (!carried && !dragged) tapped_();
}

}  // namespace rf
