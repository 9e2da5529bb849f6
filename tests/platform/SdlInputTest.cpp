/*
 * Hand-built SDL events go through an SdlInput, and everything it calls on its sink is compared as
 * one string. The recorder turns each call into a short token ending in a semicolon, so order,
 * number and values of the calls are checked together. Geometry is set before the first event,
 * because the expected numbers are stage units and not window positions. The table test builds its
 * own input for each case, while the finger tests share the fixture's.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/SdlInput.h"

namespace rf {
namespace {

// Numbers print with the stream's default six significant digits, which is why a factor of 1 /
// 1.21 is expected as 0.826446.
struct Recorder final : InputSink {
  std::ostringstream log;
  void pointerDown(double x, double y) override { log << "down " << x << "," << y << ";"; }
  void pointerMove(double x, double y) override { log << "move " << x << "," << y << ";"; }
  void pointerUp(double x, double y) override { log << "up " << x << "," << y << ";"; }
  void pinch(double f, double x, double y, PinchPhase phase) override {
    if (phase == PinchPhase::Begin) log << "begin;";
    if (phase == PinchPhase::Update) log << "pinch " << f << "@" << x << "," << y << ";";
    if (phase == PinchPhase::End) log << "end;";
  }
  void key(Key k) override { log << "key " << static_cast<int>(k) << ";"; }
  void text(const std::string& t) override { log << "text " << t << ";"; }
};

// Motion and button data are different members of the SDL_Event union, so the type decides which
// one is filled. Passing SDL_TOUCH_MOUSEID as `which` marks an event that SDL made from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// SDL gives touch positions as fractions of the window, not points: 0.25 across is 480 of 1920
// pixels, which is 320 stage units at 1.5 pixels a unit.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event wheel(int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  return e;
}

SDL_Event keyDown(SDL_Keycode k) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  return e;
}

class Input : public ::testing::Test {
 protected:
  // A 1920 x 1200 HiDPI window of 960 x 600 points: the stage at 1.5 px a unit, 60 px down.
  void SetUp() override { input.setGeometry(Letterbox::fit(1920, 1200), 960, 600, 1920, 1200); }
  // Returns the whole log since the test began, so a second call would repeat the first call's
  // tokens.
  std::string run(std::initializer_list<SDL_Event> events) {
    for (const auto& e : events) input.handle(e);
    return rec.log.str();
  }
  // Must stay above `input`: members are built in this order, and the input is given the recorder.
  Recorder rec;
  SdlInput input{rec};
};

// Mouse positions are window points of two pixels each. 480,300 is pixel 960,600; less the 60
// pixel bar and divided by 1.5 that is 640,360. The wheel case shows a factor of 1.1 to the power
// of the wheel's steps, with a begin and an end around each event.
TEST_F(Input, MouseAndKeysInStageUnits) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    const char* expect;
  } cases[] = {
      {"a click",
       {mouse(SDL_MOUSEBUTTONDOWN, 480, 300), mouse(SDL_MOUSEBUTTONUP, 480, 300)},
       "down 640,360;up 640,360;"},
      {"a drag",
       {mouse(SDL_MOUSEBUTTONDOWN, 0, 30), mouse(SDL_MOUSEMOTION, 960, 570)},
       "down 0,0;move 1280,720;"},
      {"mouse events made from touches are dropped",
       {mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID),
        mouse(SDL_MOUSEMOTION, 20, 20, SDL_TOUCH_MOUSEID)},
       ""},
      {"escape is back", {keyDown(SDLK_ESCAPE)}, "key 0;"},
      {"enter and backspace", {keyDown(SDLK_RETURN), keyDown(SDLK_BACKSPACE)}, "key 1;key 2;"},
      {"other keys are not input", {keyDown(SDLK_a)}, ""},
      {"the wheel pinches at the mouse",
       {mouse(SDL_MOUSEMOTION, 480, 300), wheel(1), wheel(-2)},
       "move 640,360;begin;pinch 1.1@640,360;end;begin;pinch 0.826446@640,360;end;"},
  };
  // A new recorder and input each time, since the drag case ends with the button still down.
  for (auto& c : cases) {
    Recorder r;
    SdlInput in(r);
    in.setGeometry(Letterbox::fit(1920, 1200), 960, 600, 1920, 1200);
    for (auto& e : c.events) in.handle(e);
    EXPECT_EQ(r.log.str(), c.expect) << c.what;
  }
}

TEST_F(Input, OneFingerIsThePointer) {
  EXPECT_EQ(run({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f),
                 finger(SDL_FINGERUP, 1, 0.25f, 0.5f)}),
            "down 640,360;move 320,360;up 320,360;");
}

// Each finger moves in its own event, so the spread arrives as two pinches. First 160 and 960:
// middle 560, 800 / 640 = 1.25. Then 160 and 1120: middle 640, 960 / 800 = 1.2. Together they make
// 1.5. Once finger 1 lifts, finger 2's move and release log nothing.
TEST_F(Input, TwoFingersPinchAboutTheirMiddle) {
  // Fingers at 320 and 960 on the middle line spread to 160 and 1120: one and a half times apart.
  std::string got = run({finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f),
                         finger(SDL_FINGERMOTION, 1, 0.125f, 0.5f), finger(SDL_FINGERMOTION, 2, 0.875f, 0.5f),
                         finger(SDL_FINGERUP, 1, 0.125f, 0.5f), finger(SDL_FINGERMOTION, 2, 0.9f, 0.5f),
                         finger(SDL_FINGERUP, 2, 0.9f, 0.5f), finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
  EXPECT_EQ(got,
            "down 320,360;up 320,360;begin;"         // the second finger lifts the pointer where it was
            "pinch 1.25@560,360;pinch 1.2@640,360;"  // 640 -> 800 -> 960 units apart
            "end;down 640,360;");                    // after both are off, a new touch is a press
}

}  // namespace
}  // namespace rf
