/*
 * Turns a press into a sound event followed by the pressed() hook, which subclasses override to
 * add their own event.
 */
#include "ui/Buttons/TapButton.h"

#include "ui/Buttons/ButtonEvents.h"

namespace rf {

TapButton::TapButton() {
  stop();
  on(events::MouseDown, this, &TapButton::onPress);
}

void TapButton::onPress(MouseEvent&) {
  // The sound goes out first, so "HELP" follows it.
  dispatch(buttonEvents::SoundTap, true);
  pressed();
}

ButtonPanel::ButtonPanel() : innerLook_(*this, child<DisplayObjectContainer>("btn")) {
  setMouseChildren(false);
  child("tint").setVisible(false);
}

void ButtonHelp::pressed() { dispatch(buttonEvents::Help, false); }

}  // namespace rf
