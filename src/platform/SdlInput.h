#pragma once
// Turns SDL's mouse, touch, wheel and keyboard events into stage input. Touch and mouse do not
// both arrive: SDL's mouse events made from touches are dropped, and the fingers are read
// directly. The first finger is the pointer; a second one turns the gesture into a pinch
// (the pointer is released where it was, so nothing underneath is tapped). Escape is the back
// key; each wheel notch is one pinch step at the mouse.
#include <SDL.h>

#include "platform/InputSink.h"
#include "platform/Letterbox.h"

namespace rf {

class SdlInput {
 public:
  static constexpr double kWheelStep = 1.1;

  explicit SdlInput(InputSink& sink) : sink_(sink) {}

  // Where the stage lies: `windowWidth` x `windowHeight` in window points over `box`.
  void setGeometry(const Letterbox& box, int windowWidth, int windowHeight, int drawableWidth,
                   int drawableHeight);
  // True when the event was input.
  bool handle(const SDL_Event& event);

 private:
  struct Finger {
    SDL_FingerID id = 0;
    double x = 0, y = 0;  // stage units
    bool down = false;
  };

  void toStage(double windowX, double windowY, double& x, double& y) const;
  void fingerToStage(float nx, float ny, double& x, double& y) const;
  void fingerDown(const SDL_TouchFingerEvent& f);
  void fingerMove(const SDL_TouchFingerEvent& f);
  void fingerUp(const SDL_TouchFingerEvent& f);
  static double distance(const Finger& a, const Finger& b);

  InputSink& sink_;
  Letterbox box_;
  double pixelsPerPoint_ = 1;
  int windowWidth_ = 1280, windowHeight_ = 720;
  double mouseX_ = 0, mouseY_ = 0;
  bool mouseDown_ = false;
  Finger fingers_[2];
  bool pinching_ = false;
};

}  // namespace rf
