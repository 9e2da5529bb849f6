/*
 * Decides at release whether a press was a tap, by comparing where the strip's content is with
 * where it was at the press. The view's press and release, the sampling timer and a stage-wide
 * release share the pressed and moved flags. Both release paths go through endPress, which stops
 * the sampling.
 */
#include "screens/Cards/CardTapRule.h"

#include <cmath>

#include "engine/display/Stage.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {

CardTapRule::CardTapRule(DisplayObject& view, std::function<void()> tapped)
    : view_(view), tapped_(std::move(tapped)) {}

void CardTapRule::useScrollArea(IOSScrollArea* area) {
  area_ = area;
  // The token tells later whether the area still exists, so a view that outlives its strip doesn't
  // follow a dangling pointer.
  areaLife_ = area ? area->lifetimeToken() : std::weak_ptr<const void>{};
  if (!timer_) {
    timer_ = std::make_unique<Timer>(kSampleMs, kSamples);
    timer_->on(events::Timer, this, &CardTapRule::onSample);
  }
}

void CardTapRule::listen() {
  if (listening_) return;
  listening_ = true;
  view_.on(events::MouseDown, this, &CardTapRule::onPress);
  view_.on(events::MouseUp, this, &CardTapRule::onRelease);
}

Point CardTapRule::contentPosition() const {
  if (!area_ || areaLife_.expired()) return {0, 0};
  const DisplayObject* content = area_->item();
  if (!content) return {0, 0};
  return {std::abs(content->x()), std::abs(content->y())};
}

void CardTapRule::onPress(MouseEvent&) {
  moved_ = false;
  pressed_ = true;
  stored_ = contentPosition();
  // Whatever the finger lifts over ends this press; the view's own release runs first.
  if (Stage* stage = view_.stage()) {
    stage->on(events::MouseUp, &view_, "cardTapRule", [this](Event&) { endPress(); });
  }
  if (timer_) {
    timer_->reset();
    timer_->start();
  }
}

void CardTapRule::onSample(Event&) {
  const Point now = contentPosition();
  // Samples catch a strip that is dragged away and brought back, which the check at release alone
  // would miss. From 100, content at 115 marks the press as moved and content at 114 does not.
  if (std::abs(now.x - stored_.x) >= kTolerance || std::abs(now.y - stored_.y) >= kTolerance) moved_ = true;
}

void CardTapRule::endPress() {
  pressed_ = false;
  if (timer_) timer_->stop();
  if (Stage* stage = view_.stage()) stage->off(events::MouseUp, &view_, "cardTapRule");
}

void CardTapRule::onRelease(MouseEvent&) {
  // Read before endPress clears it, or no release would ever count.
  const bool ownPress = pressed_;
  endPress();
  if (!ownPress) return;
  const Point now = contentPosition();
  if (std::abs(now.x - stored_.x) < kTolerance && std::abs(now.y - stored_.y) < kTolerance && !moved_) tapped_();
}

}  // namespace rf
