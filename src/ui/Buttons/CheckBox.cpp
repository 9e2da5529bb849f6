#include "ui/Buttons/CheckBox.h"

#include "ui/Buttons/ButtonEvents.h"

namespace rf {

CheckBox2::CheckBox2() {
  stop();
  on(events::MouseDown, this, &CheckBox2::onPress);
}

void CheckBox2::updateChecked() {
  if (isDisabled) return;
  setChecked(!isChecked);
  dispatch(buttonEvents::Checked, true);
}

void CheckBox2::setChecked(bool checked) {
  isChecked = checked;
  gotoAndStop(isChecked ? "checked" : "default");
}

CheckBox::CheckBox() {
  // Designed parts the owner may reach; a design without them is wrong.
  child("cross");
  child("hitBox");
}

}  // namespace rf
