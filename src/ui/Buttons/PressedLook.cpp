/*
 * Swaps two child pictures from the mouse events of a button. The handlers capture `this`, so the
 * object must stay at its address while they can run.
 */
#include "ui/Buttons/PressedLook.h"

namespace rf {

PressedLook::PressedLook(DisplayObjectContainer& button, DisplayObjectContainer& looks) {
  down_ = looks.getChildByName(kDown);
  up_ = looks.getChildByName(kUp);
  // With no handlers added, show() never runs and can use down_ unchecked.
  if (!down_) return;
  show(false);
  button.on(events::MouseDown, &button, "pressedLookDown", [this](Event&) { show(true); });
  button.on(events::MouseUp, &button, "pressedLookUp", [this](Event&) { show(false); });
  button.on(events::MouseOut, &button, "pressedLookOut", [this](Event&) { show(false); });
  button.on(events::RemovedFromStage, &button, "pressedLookGone", [this](Event&) { show(false); });
}

void PressedLook::show(bool down) {
  held_ = down;
  down_->setVisible(down);
  if (up_) up_->setVisible(!down);
}

}  // namespace rf
