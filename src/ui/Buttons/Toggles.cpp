/*
 * Flips a flag on each press and shows it with a frame; the auto-roll switch can also be blocked
 * and greyed.
 */
#include "ui/Buttons/Toggles.h"

#include "ui/Buttons/ButtonEvents.h"

namespace rf {

namespace {
constexpr const char* kActive = "active";
constexpr const char* kDefault = "default";
}  // namespace

ButtonRecommended::ButtonRecommended() {
  stop();
  on(events::MouseDown, this, &ButtonRecommended::onPress);
}

void ButtonRecommended::toggleSelected() {
  isSelected = !isSelected;
  gotoAndStop(isSelected ? kActive : kDefault);
}

AutoRoll::AutoRoll() {
  gotoAndStop(kDefault);
  child("tint").setVisible(false);
  on(events::MouseDown, this, &AutoRoll::onPress);
}

void AutoRoll::toggle() {
  isActive = !isActive;
  gotoAndStop(isActive ? kActive : kDefault);
  // Sent after flag and frame have changed, so a listener sees the new state; turning off sends
  // nothing.
  if (isActive) dispatch(buttonEvents::AutoActive, false);
}

// Leaves isActive and the frame alone: a switch that was on stays on, and toggle() still works
// when called from code.
void AutoRoll::disable() {
  setMouseEnabled(false);
  setMouseChildren(false);
  child("tint").setVisible(true);
}

void AutoRoll::enable() {
  setMouseEnabled(true);
  setMouseChildren(true);
  child("tint").setVisible(false);
}

}  // namespace rf
