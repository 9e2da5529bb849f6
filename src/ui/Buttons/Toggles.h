#pragma once
// Two designed toggles. `ButtonRecommended` flips `isSelected` on a press (frames "active" and
// "default") and sends nothing. `AutoRoll` is the battle's auto-roll switch: turning it on sends
// "AUTO_ACTIVE" on itself; disabled, it takes no presses and shows its grey `tint`.
#include "engine/clips/MovieClip.h"
#include "engine/display/DisplayEvents.h"

namespace rf {

class ButtonRecommended : public MovieClip {
 public:
  ButtonRecommended();
  bool isSelected = false;
  void toggleSelected();

 private:
  void onPress(MouseEvent&) { toggleSelected(); }
};

class AutoRoll : public MovieClip {
 public:
  AutoRoll();
  bool isActive = false;
  void toggle();
  void enable();
  void disable();

 private:
  void onPress(MouseEvent&) { toggle(); }
};

}  // namespace rf
