#include "ui/Buttons/PressedLook.h"

namespace rf {

PressedLook::PressedLook(DisplayObjectContainer& button) : button_(button) {
  down_ = button_.getChildByName(kDown);
  up_ = button_.getChildByName(kUp);
  if (!down_) return;
  show(false);
  button_.on(events::MouseDown, &button_, "pressedLookDown", [this](Event&) { show(true); });
  button_.on(events::MouseUp, &button_, "pressedLookUp", [this](Event&) { show(false); });
  button_.on(events::MouseOut, &button_, "pressedLookOut", [this](Event&) { show(false); });
  button_.on(events::RemovedFromStage, &button_, "pressedLookGone", [this](Event&) { show(false); });
}

void PressedLook::show(bool down) {
  held_ = down;
  down_->setVisible(down);
  if (up_) up_->setVisible(!down);
}

}  // namespace rf
