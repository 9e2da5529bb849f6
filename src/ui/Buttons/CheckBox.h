#pragma once
// Tick boxes: a press flips `isChecked` (frames "default" and "checked") and sends the bubbling
// "CHECKED", unless the box is disabled. `CheckBox2` is the same box without `cross`, `hitBox`
// and `ID`.
#include <string>

#include "engine/clips/MovieClip.h"
#include "engine/display/DisplayEvents.h"

namespace rf {

class CheckBox2 : public MovieClip {
 public:
  CheckBox2();

  bool isChecked = false;
  bool isDisabled = false;

  void updateChecked();  // what a press does
  void setChecked(bool checked);

 private:
  void onPress(MouseEvent&) { updateChecked(); }
};

class CheckBox : public CheckBox2 {
 public:
  CheckBox();
  std::string ID;
};

}  // namespace rf
