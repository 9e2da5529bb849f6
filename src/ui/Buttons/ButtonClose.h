#pragma once
// The close button of screens and boxes: sends the bubbling "CLOSE_WINDOW" by the tap-release
// rule, unless `isNested` is set (a box that closes itself on the press).
#include "engine/clips/MovieClip.h"
#include "ui/Buttons/PressedLook.h"
#include "ui/Buttons/TapRelease.h"

namespace rf {

class ButtonClose : public MovieClip {
 public:
  ButtonClose();
  bool isNested = false;

 private:
  TapRelease tap_;
  PressedLook look_{*this};
};

// The full-screen backdrop under a popup's content: "CLOSE_WINDOW" by the same rule, once it has
// been on the stage.
class BackScreen : public MovieClip {
 public:
  BackScreen();

 private:
  void onAddedToStage(Event&) { seenOnStage_ = true; }

  TapRelease tap_;
  bool seenOnStage_ = false;
};

}  // namespace rf
