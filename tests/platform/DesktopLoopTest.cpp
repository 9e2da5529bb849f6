#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "TempFolder.h"
#include "core/Clock.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Sprite.h"
#include "engine/text/FakeFontBackend.h"
#include "platform/BuildConfig.h"
#include "platform/DesktopLoop.h"

namespace rf {
namespace {

void push(SdlWindow& window, Uint8 windowEvent) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = window.id();
  e.window.event = windowEvent;
  SDL_PushEvent(&e);
}

void pushQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

// A real window and renderer under the desktop loop, with an engine on a fake font.
class DesktopLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::string error;
    window = SdlWindow::open({"test", 640, 360, false}, error);
    ASSERT_TRUE(window) << error;
    renderer = GlRenderer::create(error);
    ASSERT_TRUE(renderer) << error;
    loop = std::make_unique<DesktopLoop>(*window, *renderer, engine, services, lifecycle, application);
  }

  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
  test::TempFolder data;
  SystemClock clock;
  Lifecycle lifecycle;
  DesktopApplication application{lifecycle, pushQuit};
  DesktopServices services{assetsFolder(), clock, application, DesktopLoop::wake, data.str()};
  FakeFontBackend fonts;
  MemoryImages images;
  Engine engine{clock, fonts, images, assetsFolder() + "/clips"};
  std::unique_ptr<DesktopLoop> loop;
};

TEST_F(DesktopLoopTest, DrawsOnlyChangesSleepsBetweenAndNothingWhileMinimised) {

  std::vector<std::string> seen;
  application.on(Application::kActivate, &seen, "a", [&](Event&) { seen.push_back("activate"); });
  application.on(Application::kDeactivate, &seen, "d", [&](Event&) { seen.push_back("deactivate"); });
  long framesAtMinimise = -1, framesBeforeRestore = -1, framesAtEnd = -1, turnsIdle = -1;
  bool exitDeclined = false;
  auto& s = engine.scheduler();
  auto box = std::make_shared<Sprite>();
  box->graphics().beginFill(0xe8b440);
  box->graphics().drawRect(0, 0, 100, 100);
  engine.stage().addChild(box);
  // Half a second of nothing changing, then: minimise, change the stage, restore, quit.
  s.delayedCall(0.6, &seen, "min", [&] {
    turnsIdle = loop->counts().turns;
    framesAtMinimise = loop->counts().frames;
    push(*window, SDL_WINDOWEVENT_MINIMIZED);
  });
  s.delayedCall(0.7, &seen, "change", [&] {
    box->setX(200);
    exitDeclined = !application.exit();
  });
  s.delayedCall(0.8, &seen, "restore", [&] {
    framesBeforeRestore = loop->counts().frames;
    push(*window, SDL_WINDOWEVENT_RESTORED);
  });
  s.delayedCall(0.9, &seen, "quit", [&] {
    framesAtEnd = loop->counts().frames;
    pushQuit();
  });
  EXPECT_EQ(loop->run(), 0);

  EXPECT_EQ(framesAtMinimise, 1) << "one frame for the first picture, none while nothing changed";
  EXPECT_LT(turnsIdle, 20) << "the loop sleeps until the next timer instead of spinning";
  EXPECT_EQ(framesBeforeRestore, framesAtMinimise) << "nothing is drawn while minimised";
  EXPECT_EQ(framesAtEnd, framesAtMinimise + 1) << "restoring draws the change once";
  EXPECT_TRUE(exitDeclined) << "an exit asked for in the background is declined";
  EXPECT_EQ(seen, (std::vector<std::string>{"activate", "deactivate", "activate", "deactivate"}))
      << "closing deactivates first, so the game saves";
}

TEST_F(DesktopLoopTest, AChangeThatPaintsNoPixelDrawsNoFrame) {

  auto square = [&](double x) {
    auto box = std::make_shared<Sprite>();
    box->graphics().beginFill(0x3a6ea5);
    box->graphics().drawRect(0, 0, 100, 100);
    box->setX(x);
    engine.stage().addChild(box);
    return box;
  };
  auto shown = square(100);
  auto beyond = square(3000);  // drifts every frame, off the stage
  auto& s = engine.scheduler();
  int owner = 0;
  s.onFrame(&owner, "drift", [&] { beyond->setX(beyond->x() + 1); });
  long framesDrifting = -1, framesAtEnd = -1;
  s.delayedCall(0.4, &owner, "look", [&] { framesDrifting = loop->counts().frames; });
  s.delayedCall(0.5, &owner, "move", [&] { shown->setX(300); });
  s.delayedCall(0.7, &owner, "quit", [&] {
    framesAtEnd = loop->counts().frames;
    pushQuit();
  });
  EXPECT_EQ(loop->run(), 0);

  EXPECT_GT(beyond->x(), 3010) << "the far square moved on every frame";
  EXPECT_EQ(framesDrifting, 1) << "the first picture only: nothing on the window changed";
  EXPECT_EQ(framesAtEnd, 2) << "a change on the window is drawn";
}

// Whether the loop sleeps is chosen each turn from what is due: a still stage sleeps until its
// next timer, a tween on it turns the loop at the frame rate, and input ends a sleep at once.
TEST_F(DesktopLoopTest, AStillStageSleepsUntilItsTimerOrInputAndATweenDoesNot) {
  auto box = std::make_shared<Sprite>();
  box->graphics().beginFill(0x7a4e2d);
  box->graphics().drawRect(0, 0, 1280, 720);
  engine.stage().addChild(box);
  auto& s = engine.scheduler();
  int owner = 0;
  long turnsAt = 0, stillTurns = -1, tweenTurns = -1, wakesAt = 0, stillWakes = -1;
  double lateMs = -1, answeredMs = -1;
  std::atomic<double> pressedAt = 0;
  const auto turns = [&] { return loop->counts().turns; };
  // 0.1 to 0.9 s still, but for a call due at 0.5 s; then a tween from 0.9 to 1.3 s; then a
  // press at 1.6 s, in a sleep of up to a second.
  // The thread's own wakes: a loop that looks for events every millisecond wakes hundreds of
  // times in a still stretch even when it turns seldom.
  const auto wakes = [] {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw;
  };
  s.delayedCall(0.1, &owner, "still", [&] {
    turnsAt = turns();
    wakesAt = wakes();
  });
  s.delayedCall(0.5, &owner, "due", [&] { lateMs = clock.nowMs() - s.now(); });
  s.delayedCall(0.9, &owner, "tween", [&] {
    stillTurns = turns() - turnsAt;
    stillWakes = wakes() - wakesAt;
    turnsAt = turns();
    engine.tweens().to(*box, 0.4, {.x = 40});
  });
  s.delayedCall(1.3, &owner, "tweened", [&] { tweenTurns = turns() - turnsAt; });
  box->on(events::MouseDown, &owner, "press", [&](Event&) {
    answeredMs = DesktopLoop::bootMs() - pressedAt;
    s.delayedCall(0.1, &owner, "quit", pushQuit);
  });
  std::thread presser([&] {
    SDL_Delay(1600);
    pressedAt = DesktopLoop::bootMs();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = window->id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 100;
    SDL_PushEvent(&e);
  });
  s.delayedCall(5, &owner, "give up", pushQuit);
  EXPECT_EQ(loop->run(), 0);
  presser.join();

  EXPECT_LE(stillTurns, 4) << "a still stage wakes for its timers only";
  EXPECT_LE(stillWakes, 20) << "and sleeps between them";
  EXPECT_GE(lateMs, 0);
  EXPECT_LT(lateMs, 50) << "what falls due runs on time";
  EXPECT_GE(tweenTurns, 12) << "a tween on the stage turns the loop at the frame rate";
  EXPECT_GE(answeredMs, 0) << "the press was answered";
  EXPECT_LT(answeredMs, 100) << "at once, not when the sleep ends";
}

}  // namespace
}  // namespace rf
