#pragma once
// Shows a button's pressed picture while a finger holds it: a designed child "down" replaces the
// child "bg" from the press until the release or until the finger slides off. Buttons designed
// without a "down" child keep one look.
#include "engine/display/DisplayEvents.h"
#include "engine/display/DisplayObjectContainer.h"

namespace rf {

class PressedLook {
 public:
  static constexpr const char* kUp = "bg";
  static constexpr const char* kDown = "down";

  explicit PressedLook(DisplayObjectContainer& button) : PressedLook(button, button) {}
  // Hears the presses on `button` and switches the pictures of `looks` (an inner button).
  PressedLook(DisplayObjectContainer& button, DisplayObjectContainer& looks);
  bool held() const { return held_; }

 private:
  void show(bool down);

  DisplayObject* up_ = nullptr;
  DisplayObject* down_ = nullptr;
  bool held_ = false;
};

}  // namespace rf
