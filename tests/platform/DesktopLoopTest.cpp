#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "TempFolder.h"
#include "core/Clock.h"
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

}  // namespace
}  // namespace rf
