#pragma once
// The desktop's main loop: window and input events, the lifecycle, the services' results, the
// engine's timers and frames, and drawing. It draws only when something shown changed (or the
// window did) into a frame unlike the one on the window, draws nothing while minimised, and
// between turns sleeps until the next timer, frame, background result or input, but never
// longer than a second, so that a sleeping machine shows as a gap between two turns.
#include "engine/Engine.h"
#include "platform/DesktopApplication.h"
#include "platform/DesktopServices.h"
#include "platform/EventWait.h"
#include "platform/Lifecycle.h"
#include "platform/PaintedFrame.h"
#include "platform/RouterInput.h"
#include "platform/SdlInput.h"
#include "platform/SdlWindow.h"
#include "platform/gl/GlRenderer.h"

namespace rf {

class DesktopLoop {
 public:
  static constexpr double kMaxSleepMs = 1000;

  DesktopLoop(SdlWindow& window, GlRenderer& renderer, Engine& engine, DesktopServices& services,
              Lifecycle& lifecycle, DesktopApplication& application);

  // Runs until the window is closed (or SIGTERM); returns the exit status.
  int run();

  // The event type the services' workers post to wake the loop.
  static Uint32 wakeEvent();
  static void wake();
  // A clock that also counts time the machine spent asleep.
  static double bootMs();

  struct Counts {
    long turns = 0;
    long frames = 0;  // frames drawn
  };
  const Counts& counts() const { return counts_; }

 private:
  void handle(const SDL_Event& e);
  void apply(const Lifecycle::Steps& steps);
  void resize();
  void draw();
  double sleepMs() const;

  SdlWindow& window_;
  GlRenderer& renderer_;
  Engine& engine_;
  DesktopServices& services_;
  Lifecycle& lifecycle_;
  DesktopApplication& application_;
  RouterInput sink_;
  SdlInput input_;
  PaintedFrame painted_;
  EventWait wait_;
  bool redraw_ = true;
  bool quit_ = false;
  Counts counts_;
};

}  // namespace rf
