/*
 * Turns SDL events into pointer, pinch, key and text calls on the sink, with positions in stage
 * units. setGeometry must follow the window's size, since each position is converted with the
 * values it stored last. handle sorts the events; touches go on to fingerDown, fingerMove and
 * fingerUp, which share two finger slots and pinching_. That flag decides whether a finger acts as
 * the pointer or as half of a pinch.
 */
#include "platform/SdlInput.h"

#include <cmath>

namespace rf {

namespace {
struct KeyMap {
  SDL_Keycode sdl;
  Key key;
};
constexpr KeyMap kKeys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};
constexpr double kMinPinchDistance = 1;  // stage units; closer fingers give no steady factor
}  // namespace

// A zero or negative size becomes 1, which keeps the division below defined. A drawable 2560
// pixels wide in a window of 1280 points gives 2 pixels per point.
void SdlInput::setGeometry(const Letterbox& box, int windowWidth, int windowHeight, int drawableWidth, int) {
  box_ = box;
  windowWidth_ = windowWidth > 0 ? windowWidth : 1;
  windowHeight_ = windowHeight > 0 ? windowHeight : 1;
  pixelsPerPoint_ = static_cast<double>(drawableWidth) / windowWidth_;
}

void SdlInput::toStage(double wx, double wy, double& x, double& y) const {
  box_.toStage(wx, wy, pixelsPerPoint_, x, y);
}

// SDL gives touch positions as fractions of the window, so 0.5 across 1280 points is 640.
void SdlInput::fingerToStage(float nx, float ny, double& x, double& y) const {
  toStage(nx * windowWidth_, ny * windowHeight_, x, y);
}

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // the finger events carry it
      if (e.button.button != SDL_BUTTON_LEFT) return false;
      toStage(e.button.x, e.button.y, mouseX_, mouseY_);
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      if (mouseDown_)
        sink_.pointerDown(mouseX_, mouseY_);
      else
        sink_.pointerUp(mouseX_, mouseY_);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      toStage(e.motion.x, e.motion.y, mouseX_, mouseY_);
      sink_.pointerMove(mouseX_, mouseY_);
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return true;
      // A flipped wheel reports the opposite sign, which is undone here.
      double steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      // Each notch is a whole pinch of one step.
      sink_.pinch(1, mouseX_, mouseY_, PinchPhase::Begin);
      // Two notches up give 1.1 * 1.1 = 1.21, one notch down about 0.91, so equal turns up and
      // down cancel out.
      sink_.pinch(std::pow(kWheelStep, steps), mouseX_, mouseY_, PinchPhase::Update);
      sink_.pinch(1, mouseX_, mouseY_, PinchPhase::End);
      return true;
    }
    case SDL_FINGERDOWN:
      fingerDown(e.tfinger);
      return true;
    case SDL_FINGERMOTION:
      fingerMove(e.tfinger);
      return true;
    case SDL_FINGERUP:
      fingerUp(e.tfinger);
      return true;
    case SDL_KEYDOWN:
      for (const KeyMap& k : kKeys) {
        if (k.sdl == e.key.keysym.sym) {
          sink_.key(k.key);
          return true;
        }
      }
      // Keys outside the table are left to the caller as not handled.
      return false;
    case SDL_TEXTINPUT:
      sink_.text(e.text.text);
      return true;
    default:
      return false;
  }
}

double SdlInput::distance(const Finger& a, const Finger& b) { return std::hypot(a.x - b.x, a.y - b.y); }

void SdlInput::fingerDown(const SDL_TouchFingerEvent& f) {
  Finger* slot = !fingers_[0].down ? &fingers_[0] : !fingers_[1].down ? &fingers_[1] : nullptr;
  if (!slot) return;  // a third finger is ignored
  slot->id = f.fingerId;
  slot->down = true;
  fingerToStage(f.x, f.y, slot->x, slot->y);
  // When one finger of a pinch lifts and comes back, pinching_ is still set, so neither branch
  // runs and the same pinch goes on without a second Begin.
  if (slot == &fingers_[0] && !fingers_[1].down) {
    sink_.pointerDown(slot->x, slot->y);
  } else if (fingers_[0].down && fingers_[1].down && !pinching_) {
    pinching_ = true;
    const Finger& first = slot == &fingers_[0] ? fingers_[1] : fingers_[0];
    sink_.pointerUp(first.x, first.y);
    sink_.pinch(1, (fingers_[0].x + fingers_[1].x) / 2, (fingers_[0].y + fingers_[1].y) / 2,
                PinchPhase::Begin);
  }
}

void SdlInput::fingerMove(const SDL_TouchFingerEvent& f) {
  for (Finger& finger : fingers_) {
    if (!finger.down || finger.id != f.fingerId) continue;
    // Measured before this finger's position is overwritten: fingers going from 100 to 150 units
    // apart give a factor of 1.5.
    double before = distance(fingers_[0], fingers_[1]);
    fingerToStage(f.x, f.y, finger.x, finger.y);
    if (pinching_) {
      if (!fingers_[0].down || !fingers_[1].down) return;  // one finger left of a pinch moves nothing
      double after = distance(fingers_[0], fingers_[1]);
      // A step that starts or ends too close is skipped, but the new position is kept, so the next
      // factor is reckoned from there.
      if (before >= kMinPinchDistance && after >= kMinPinchDistance) {
        sink_.pinch(after / before, (fingers_[0].x + fingers_[1].x) / 2, (fingers_[0].y + fingers_[1].y) / 2,
                    PinchPhase::Update);
      }
    } else {
      sink_.pointerMove(finger.x, finger.y);
    }
    return;
  }
}

void SdlInput::fingerUp(const SDL_TouchFingerEvent& f) {
  for (Finger& finger : fingers_) {
    if (!finger.down || finger.id != f.fingerId) continue;
    finger.down = false;
    fingerToStage(f.x, f.y, finger.x, finger.y);
    // Lifting one finger of a pinch sends nothing, and the finger left does not become the pointer
    // again.
    if (!pinching_) {
      sink_.pointerUp(finger.x, finger.y);
    } else if (!fingers_[0].down && !fingers_[1].down) {
      // The pinch lasts until both fingers are off.
      pinching_ = false;
      sink_.pinch(1, finger.x, finger.y, PinchPhase::End);
    }
    return;
  }
}

}  // namespace rf
