#pragma once
// What the desktop's input becomes, in stage units: one pointer (the mouse, or the first
// finger), pinches (two fingers, or the wheel) and keys. The game side routes these into the
// stage.
#include <string>

#include "engine/display/DisplayEvents.h"

namespace rf {

class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void pointerDown(double x, double y) = 0;
  virtual void pointerMove(double x, double y) = 0;
  virtual void pointerUp(double x, double y) = 0;
  // A pinch step: the scale changes by `factor` about the focus point.
  virtual void pinch(double factor, double focusX, double focusY, PinchPhase phase) = 0;
  virtual void key(Key key) = 0;
  virtual void text(const std::string& utf8) = 0;
};

}  // namespace rf
