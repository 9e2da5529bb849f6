#pragma once
// The plain buttons of the kit: designed clips that send the bubbling "SOUND_TAP" on each press
// and leave the work to the owner, which listens for the press itself. While held they show
// their pressed picture.
#include "engine/clips/MovieClip.h"
#include "engine/display/DisplayEvents.h"
#include "ui/Buttons/PressedLook.h"

namespace rf {

class TapButton : public MovieClip {
 public:
  TapButton();

 protected:
  virtual void pressed() {}

 private:
  void onPress(MouseEvent&);
  PressedLook look_{*this};
};

class ButtonLarge : public TapButton {};
class ButtonMenu : public TapButton {};
class ButtonObjective : public TapButton {};  // shows `textValue`
class ButtonMastery : public TapButton {};    // shows `textValue` and `tint`

// The inner `btn` takes no presses of its own, so the panel is the target (and shows the inner
// button's pressed picture); `tint` starts hidden.
class ButtonPanel : public TapButton {
 public:
  ButtonPanel();

 private:
  PressedLook innerLook_;
};

// After "SOUND_TAP" it sends "HELP" on itself.
class ButtonHelp : public TapButton {
 protected:
  void pressed() override;
};

}  // namespace rf
