/*
 * Each turn of run() waits for an event or a timeout, empties the event queue, then passes through
 * the lifecycle, the services and the engine in that order before it draws. Lifecycle answers with
 * lists of steps, and apply() is the one place that carries them out, so quitting is a step that
 * sets a flag the loop tests. redraw_ ties the rest together: resizing and exposing set it,
 * sleepMs() cuts the wait to zero while it is set, and draw() clears it.
 */
#include "platform/DesktopLoop.h"

#include <time.h>

#include <algorithm>
#include <cmath>

namespace rf {

Uint32 DesktopLoop::wakeEvent() {
  // SDL_RegisterEvents hands out a new number at each call, so the static keeps the first one for
  // the whole run.
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

void DesktopLoop::wake() {
  SDL_Event e{};
  e.type = wakeEvent();
  SDL_PushEvent(&e);
}

double DesktopLoop::bootMs() {
  timespec ts{};
  // Where the boot clock cannot be read the monotonic clock stands in; on Linux that one stops
  // during suspend, so a sleep then leaves no gap.
  if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

DesktopLoop::DesktopLoop(SdlWindow& window, GlRenderer& renderer, Engine& engine, DesktopServices& services,
                         Lifecycle& lifecycle, DesktopApplication& application)
    : window_(window),
      renderer_(renderer),
      engine_(engine),
      services_(services),
      lifecycle_(lifecycle),
      application_(application),
      sink_(engine.input()),
      input_(sink_) {
  wakeEvent();
  // Gives the renderer, the input and the stage their geometry before the first event arrives.
  resize();
}

int DesktopLoop::run() {
  SDL_StartTextInput();
  apply(lifecycle_.start(bootMs()));
  while (!quit_) {
    ++counts_.turns;
    SDL_Event e;
    // Rounded up: a wait of 0.4 ms cut down to 0 would spin the loop until the timer fell due.
    if (wait_.next(e, static_cast<int>(std::ceil(sleepMs())))) {
      handle(e);
      while (!quit_ && SDL_PollEvent(&e)) handle(e);
    }
    if (quit_) break;
    // Comes before the engine's update, so that a SkipTime step reaches the engine before its
    // timers run.
    apply(lifecycle_.frame(bootMs()));
    services_.poll(engine_.scheduler().clock().nowMs());
    engine_.update();
    if (!lifecycle_.minimisedNow() && !window_.minimised()) draw();
  }
  return 0;
}

double DesktopLoop::sleepMs() const {
  double now = engine_.scheduler().clock().nowMs();
  // The nearest of three limits wins: a timer 40 ms off, services idle for 16.7 ms and the 1000 ms
  // cap give 16.7. A timer already overdue gives a negative number, raised to 0 below.
  double ms = std::min({engine_.nextWakeMs() - now, services_.idleMs(), kMaxSleepMs});
  if (redraw_ || engine_.needsRedraw()) ms = 0;
  return std::max(0.0, ms);
}

void DesktopLoop::handle(const SDL_Event& e) {
  if (e.type == SDL_QUIT) {
    apply(lifecycle_.closeRequested());
    return;
  }
  // Events of this window end in the switch, even those it ignores; everything else goes on to
  // input_.
  if (e.type == SDL_WINDOWEVENT && e.window.windowID == window_.id()) {
    switch (e.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        apply(lifecycle_.minimised());
        return;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
        apply(lifecycle_.restored());
        redraw_ = true;
        return;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        apply(lifecycle_.focusLost());
        return;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED:  // onto a screen of another density
        resize();
        return;
      case SDL_WINDOWEVENT_EXPOSED:
        redraw_ = true;
        return;
      case SDL_WINDOWEVENT_CLOSE:
        apply(lifecycle_.closeRequested());
        return;
      default:
        return;
    }
  }
  input_.handle(e);
}

void DesktopLoop::apply(const Lifecycle::Steps& steps) {
  for (Lifecycle::Step step : steps) {
    switch (step) {
      case Lifecycle::Step::Deactivate:
        application_.setActive(false);
        break;
      case Lifecycle::Step::SkipTime:
        engine_.resume();
        break;
      case Lifecycle::Step::Activate:
        application_.setActive(true);
        break;
      case Lifecycle::Step::Quit:
        quit_ = true;
        break;
    }
  }
}

void DesktopLoop::resize() {
  int w, h, dw, dh;
  window_.size(w, h);
  window_.drawableSize(dw, dh);
  renderer_.setTarget(dw, dh);
  // The letterbox is read only after setTarget(), so it belongs to the new size. Input gets the
  // window size as well as the drawable size because the two differ on high-density screens.
  input_.setGeometry(renderer_.letterbox(), w, h, dw, dh);
  // Text is rasterised for the pixels it will cover, so it stays sharp at any size.
  engine_.stage().setContentScale(renderer_.letterbox().scale);
  redraw_ = true;
}

void DesktopLoop::draw() {
  if (!redraw_ && !engine_.needsRedraw()) return;
  const RenderList& list = engine_.buildFrame();
  // After a resize or an expose the window may no longer hold the last frame, so an unchanged list
  // must still be painted.
  if (redraw_) painted_.forget();
  redraw_ = false;
  // A change that paints no pixel (a cloud drifting beyond the window's edge) costs no frame.
  if (painted_.shows(list)) return;
  renderer_.render(list);
  window_.swap();
  painted_.painted(list);
  ++counts_.frames;
}

}  // namespace rf
