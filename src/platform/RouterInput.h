#pragma once
// Hands the desktop's input to the engine's input routing. The back key that the game does not
// handle does nothing on the desktop (a phone would leave the app; closing the window is the
// desktop's way out).
#include "engine/input/InputRouter.h"
#include "platform/InputSink.h"

namespace rf {

class RouterInput final : public InputSink {
 public:
  explicit RouterInput(InputRouter& router) : router_(router) {}
  void pointerDown(double x, double y) override { router_.press(x, y); }
  void pointerMove(double x, double y) override { router_.move(x, y); }
  void pointerUp(double x, double y) override { router_.release(x, y); }
  void pinch(double factor, double x, double y, PinchPhase phase) override {
    router_.pinch(x, y, factor, phase);
  }
  void key(Key key) override {
    if (key == Key::Back)
      router_.back();
    else
      router_.key(key);
  }
  void text(const std::string& utf8) override { router_.text(utf8); }

 private:
  InputRouter& router_;
};

}  // namespace rf
