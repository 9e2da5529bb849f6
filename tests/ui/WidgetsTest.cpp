// The shell's small widgets: the pulse, the frame counter, the debug bar and the menu's items.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "model/DailyQuest.h"
#include "ui/KitClasses.h"
#include "ui/MenuItems/MenuItems.h"
#include "ui/MenuItems/ProgressMasking.h"
#include "ui/popups/DebugBar.h"
#include "ui/popups/FPSCounter.h"
#include "ui/util/ButtonManager.h"
#include "ui/util/HitTesterBitmap.h"
#include "ui/util/Zoomer.h"

namespace rf {
namespace {

// The classes must be registered before make() is called with their names; otherwise the casts in
// the tests would not get the types they ask for.
struct WidgetsTest : EngineFixture {
  WidgetsTest() {
    images.setFallback(4, 4);
    registerKitClasses(engine.clips());
    engine.clips().registerClass<DebugBar>("DebugBar");
    engine.clips().registerClass<menu::DailyQuestGfx>("DailyQuestGfx");
    engine.clips().registerClass<menu::Tutorial>("Tutorial");
    engine.clips().registerClass<menu::AP>("AP");
  }
};

TEST_F(WidgetsTest, ZoomPulsesFromTheScaledSizeBackToTheBase) {
  auto clip = std::make_shared<Sprite>();
  engine.stage().addChild(clip);
  clip->setScaleX(2);
  Zoomer::zoom(*clip, false);
  // Both axes jump to the same size, although scaleY started at 1. At the end each returns to its
  // own starting value, 2 and 1.
  EXPECT_EQ(clip->scaleX(), 2.5);
  EXPECT_EQ(clip->scaleY(), 2.5);
  run(700);
  EXPECT_EQ(clip->scaleX(), 2);
  EXPECT_EQ(clip->scaleY(), 1);
  // A fractional repeat is rounded up to whole pulses: 1.5 gives 2. With 0 there is no pulse to
  // count, so that row checks the scale instead.
  const struct {
    double repeat;
    int pulses;
  } rows[] = {{0, 0}, {1, 1}, {1.5, 2}, {2, 2}};
  for (const auto& r : rows) {
    auto other = std::make_shared<Sprite>();
    engine.stage().addChild(other);
    Zoomer::zoom(*other, true, r.repeat);
    run(3000);
    if (r.pulses == 0) {
      EXPECT_EQ(other->scaleX(), 1) << "a repeat target of 0 changes nothing";
    } else {
      EXPECT_EQ(Zoomer::pulses(), r.pulses) << r.repeat;
    }
  }
}

TEST_F(WidgetsTest, TheFrameCounterMeasuresEveryHalfSecond) {
  FPSCounter shown(0, 0, true);
  FPSCounter silent;
  // The 30 calls run from 0 to exactly 500 ms. The counter divides frames, not gaps, by the time:
  // 30 in half a second is 60, where the 29 gaps would give 58.
  for (int i = 0; i < 30; ++i) {
    shown.frame(i * 500.0 / 29);
    silent.frame(i * 500.0 / 29);
  }
  EXPECT_DOUBLE_EQ(shown.rate(), 60.0);
  EXPECT_EQ(shown.rateLine()->text(), "60.0 fps");
  // rfind with position 0 tests for a prefix; the figure after it depends on the machine and is
  // not checked.
  EXPECT_EQ(shown.memoryLine()->text().rfind("Memory: ", 0), 0u);
  EXPECT_EQ(silent.rateLine(), nullptr) << "without the debug flag no text is made";
  EXPECT_EQ(silent.numChildren(), 0);
  // Ticks count finished measurements, not frames, so 30 frames make one.
  EXPECT_EQ(silent.totalTicks(), 1u);
}

TEST_F(WidgetsTest, AGrantButtonSetsItsTypeAndSendsOneDebugEvent) {
  auto bar = std::dynamic_pointer_cast<DebugBar>(engine.clips().make("DebugBar"));
  ASSERT_TRUE(bar);
  int debug = 0, fps = 0;
  bar->on(DebugBar::kDebug, this, "d", [&](Event&) { ++debug; });
  bar->on(DebugBar::kFps, this, "f", [&](Event&) { ++fps; });
  MouseEvent press(events::MouseDown, {0, 0});
  bar->child("xpBtn").dispatch(press);
  EXPECT_EQ(bar->debugType, "xp");
  EXPECT_EQ(debug, 1);
  // A new event for the second button, so nothing the first dispatch set on its event can affect
  // this one. The debug count must stay at 1, as fpsBtn sends only its own event.
  MouseEvent again(events::MouseDown, {0, 0});
  bar->child("fpsBtn").dispatch(again);
  EXPECT_EQ(fps, 1);
  EXPECT_EQ(debug, 1);
}

TEST_F(WidgetsTest, TheQuestBadgeSlidesUpAndAwayOrBackToRest) {
  auto badge = std::dynamic_pointer_cast<menu::DailyQuestGfx>(engine.clips().make("DailyQuestGfx"));
  engine.stage().addChild(badge);
  badge->setY(500);  // placed after it is made, as its designed parent places it
  auto quest = std::make_shared<DailyQuest>();
  quest->TYPE = "WINS";
  quest->progress = 2;
  quest->target = 5;
  badge->init(quest);
  EXPECT_TRUE(badge->visible());
  // With rest at 500, the badge rises by 90 to 410, stays a while, and then looks at the quest to
  // decide whether to return or leave.
  badge->show();
  run(500);
  EXPECT_EQ(badge->y(), 410);
  run(5000);
  EXPECT_EQ(badge->y(), 500) << "an open quest returns to rest";
  // The badge shares this quest object with the test, so the change takes effect without another
  // init().
  quest->completed = true;
  badge->show();
  run(6500);
  EXPECT_EQ(badge->y(), 500 + menu::DailyQuestGfx::kAway);
  EXPECT_GE(badge->y(), 720) << "out of sight is below the stage";
  EXPECT_FALSE(badge->visible()) << "a completed one slides away and hides";
  quest->completed = false;
  // The last slide left the badge hidden and below the stage; both are put back by hand before the
  // next case.
  badge->setVisible(true);
  badge->setY(500);
  badge->hide(true);
  // Caught on its way: by 410 ms the badge is below its rest position, and it is back at 500
  // within the following second.
  run(410);
  EXPECT_GT(badge->y(), 500);
  run(1000);
  EXPECT_EQ(badge->y(), 500) << "a new quest slides down and back";
}

TEST_F(WidgetsTest, TheApRingFillsWithTheSecondsCounted) {
  auto ap = std::dynamic_pointer_cast<menu::AP>(engine.clips().make("AP"));
  ASSERT_TRUE(ap);
  ap->init(240);
  // 240 s fill 90 of 180 pins, so a full ring stands for about 480 s. The tolerance of 1 allows
  // for rounding to whole pins.
  EXPECT_NEAR(ap->child<ProgressMasking>("masking").pinCount(), 90, 1) << "about half of the 180 pins";
  ap->init(0);
  EXPECT_EQ(ap->child<ProgressMasking>("masking").pinCount(), 0);
  // The pins show nothing by themselves: they act as the mask that uncovers colorFill.
  EXPECT_EQ(ap->child("colorFill").mask().get(), &ap->child("masking"));
}

TEST_F(WidgetsTest, TheTutorialItemPulsesUntilHidden) {
  auto item = std::dynamic_pointer_cast<menu::Tutorial>(engine.clips().make("Tutorial"));
  engine.stage().addChild(item);
  // The pulse runs without any init() or show() call, and hide() has to end it as well as make the
  // item invisible.
  EXPECT_TRUE(item->pulsing());
  run(250);
  EXPECT_GT(item->scaleX(), 1);
  item->hide();
  EXPECT_FALSE(item->pulsing());
  EXPECT_FALSE(item->visible());
}

TEST_F(WidgetsTest, ButtonsShowWhetherTheyTakePresses) {
  auto button = std::make_shared<Sprite>();
  ButtonManager::initButtonAlpha(*button, false);
  EXPECT_EQ(button->alpha(), 0.5);
  // Both flags have to go off: mouseEnabled alone would leave the button's children able to take
  // presses.
  EXPECT_FALSE(button->mouseEnabled());
  EXPECT_FALSE(button->mouseChildren());
  ButtonManager::initButtonAlpha(*button, true);
  EXPECT_EQ(button->alpha(), 1);
  EXPECT_TRUE(button->mouseChildren());
}

TEST_F(WidgetsTest, APointOffTheShapeMissesWithoutDrawing) {
  auto area = std::make_shared<Shape>();
  area->graphics().beginFill(0xFF0000);
  area->graphics().drawCircle(50, 50, 50);
  area->graphics().endFill();
  engine.stage().addChild(area);
  area->setPosition(100, 100);
  EXPECT_TRUE(HitTesterBitmap::HitTest(*area, {150, 150}));
  // On the stage the circle is centred at (150, 150) with radius 50. The point (102, 102) lies 48
  // away on each axis, about 68 in all, so it misses although the box from 100 to 200 contains it.
  EXPECT_FALSE(HitTesterBitmap::HitTest(*area, {102, 102})) << "inside the box, off the circle";
  EXPECT_FALSE(HitTesterBitmap::HitTest(*area, {300, 300}));
}

}  // namespace
}  // namespace rf
