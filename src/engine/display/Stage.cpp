/*
 * Keeps the stage's scale and the keyboard focus, which is a raw pointer paired with a lifetime
 * token.
 */
#include "engine/display/Stage.h"

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"

namespace rf {

Stage::Stage(double width, double height) : width_(width), height_(height) { setName("stage"); }

void Stage::setContentScale(double scale) {
  if (!(scale > 0) || scale == contentScale_) return;
  contentScale_ = scale;
  invalidate();
}

TextField* Stage::focus() const {
  // The token is tested first, since focus_ may dangle once it has expired.
  if (focusLife_.expired() || focus_->stage() != this) return nullptr;  // gone, or taken off the stage
  return focus_;
}

void Stage::setFocus(TextField* field) {
  TextField* old = focus();
  if (old == field) return;
  focus_ = field;
  focusLife_ = field ? field->lifetimeToken() : std::weak_ptr<const void>{};
  if (old) {
    old->focusChanged(false);
    Event e{std::string(events::FocusOut), false};
    old->dispatch(e);
  }
  // Handlers of focusOut may move the focus or destroy the field, so it is looked up again before
  // use.
  if (field && focus() == field) {
    field->focusChanged(true);
    Event e{std::string(events::FocusIn), false};
    field->dispatch(e);
  }
}

}  // namespace rf
