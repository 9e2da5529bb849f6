/*
 * Checks the display tree: child order and ownership, transforms, bounds, hit tests, and the
 * events sent as objects join or leave the stage. Most tests use a bare Sprite as root, because
 * geometry and child handling must work without a stage. The stage events need the engine fixture,
 * whose stage is the one that objects are added to and removed from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Sprite.h"

namespace rf {
namespace {

std::shared_ptr<Sprite> named(const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  return s;
}

std::shared_ptr<Shape> box(double x, double y, double w, double h) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(0xFF0000);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

TEST(DisplayList, ChildrenByNameAndOrderAndReAddRaises) {
  Sprite root;
  auto a = root.addChild(named("a"));
  auto b = root.addChild(named("b"));
  // Inserting at 0 makes the order c, a, b. Adding a again later gives c, b, a: its index becomes
  // 2 and the count stays 3, since a child is moved and not duplicated.
  auto c = root.addChildAt(named("c"), 0);
  EXPECT_EQ(root.getChildByName("b"), b.get());
  EXPECT_EQ(root.getChildByName("nope"), nullptr);
  EXPECT_THROW(root.child<Sprite>("nope"), MissingChild);
  EXPECT_EQ(root.getChildAt(0), c.get());
  root.addChild(a);  // re-adding raises it to the top
  EXPECT_EQ(root.getChildIndex(a.get()), 2);
  EXPECT_EQ(root.numChildren(), 3);
  // Moving a child to another container takes it out of the first.
  Sprite other;
  other.addChild(b);
  EXPECT_EQ(root.numChildren(), 2);
  EXPECT_EQ(b->parent(), &other);
  // The root contains a, so putting it inside a would close a loop and must throw. The no-op
  // deleter is needed because root lives on the stack and the shared pointer must not delete it.
  EXPECT_THROW(a->addChild(std::shared_ptr<Sprite>(&root, [](Sprite*) {})), std::invalid_argument);
}

TEST(DisplayList, RotationReadsBackNormalised) {
  struct Case {
    double set, read;
  } cases[] = {{0, 0}, {180, 180}, {-180, 180}, {190, -170}, {540, 180}, {-90, -90}, {725, 5}, {-359, 1}};
  for (const Case& c : cases) {
    Sprite s;
    s.setRotation(c.set);
    EXPECT_NEAR(s.rotation(), c.read, 1e-9) << c.set;
  }
}

TEST(DisplayList, BoundsCountHiddenChildrenAndNegativeScale) {
  Sprite root;
  auto holder = root.addChild(named("holder"));
  holder->addChild(box(0, 0, 10, 20));
  auto hidden = holder->addChild(box(30, 0, 10, 10));
  hidden->setVisible(false);
  holder->setPosition(100, 50);
  holder->setScaleX(-2);
  EXPECT_DOUBLE_EQ(holder->width(), 80);  // 0..40 wide, hidden part included, scaled by 2
  EXPECT_DOUBLE_EQ(holder->height(), 20);
  // In root coordinates the far edge lies at 100 - 2 * 40 = 20, and the holder's origin at 100
  // becomes the right edge.
  const Rect b = holder->getBounds(&root);
  EXPECT_DOUBLE_EQ(b.x, 20);  // mirrored to the left of x = 100
  EXPECT_DOUBLE_EQ(b.right(), 100);
  // The unscaled width is 40, so a width of 20 needs a scale of 20 / 40 = 0.5, to which the old
  // negative sign is applied.
  holder->setWidth(20);  // keeps the mirror
  EXPECT_DOUBLE_EQ(holder->scaleX(), -0.5);
  EXPECT_DOUBLE_EQ(holder->width(), 20);
}

TEST(DisplayList, LocalAndStagePointsRoundTrip) {
  Sprite root;
  auto outer = root.addChild(named("outer"));
  auto inner = outer->addChild(named("inner"));
  outer->setPosition(100, 200);
  outer->setRotation(90);
  inner->setPosition(10, 0);
  inner->setScale(2);
  // Scale comes first, then rotation, then position: inner turns 5 into 10 and shifts it to 20,
  // outer rotates (20, 0) to (0, 20) and moves it to (100, 220). globalToLocal() must undo these
  // in reverse, and rounding there calls for the tolerance.
  const Point g = inner->localToGlobal({5, 0});
  EXPECT_DOUBLE_EQ(g.x, 100);  // (10 + 2*5) along x turns into +y
  EXPECT_DOUBLE_EQ(g.y, 220);
  const Point back = inner->globalToLocal(g);
  EXPECT_NEAR(back.x, 5, 1e-12);
  EXPECT_NEAR(back.y, 0, 1e-12);
}

TEST(DisplayList, HitTestsByBoxAndShapeAlsoHiddenAndOffStage) {
  Sprite root;  // not a stage
  auto circle = std::make_shared<Shape>();
  circle->graphics().beginFill(0x00FF00);
  circle->graphics().drawCircle(50, 50, 50);
  root.addChild(circle);
  circle->setVisible(false);
  // The third argument chooses the real shape over the box. The point (5, 5) lies in the 0 to 100
  // box but about 64 from the centre, beyond the radius of 50. Being hidden does not matter to
  // these tests, unlike to presses.
  EXPECT_TRUE(circle->hitTestPoint(5, 5, false));  // in the box
  EXPECT_FALSE(circle->hitTestPoint(5, 5, true));  // outside the disc
  EXPECT_TRUE(circle->hitTestPoint(50, 50, true));
  EXPECT_FALSE(circle->hitTestPoint(101, 50, false));

  auto pixels = Image::create(4, 4);
  // Scaled by 10 and placed at x = 200, this one opaque pixel covers 230 to 240 across and 30 to
  // 40 down, so (235, 35) hits it while (205, 5) falls on pixel (0, 0).
  pixels->setPixel(3, 3, {255, 255, 255, 255});
  auto bitmap = root.addChild(std::make_shared<Bitmap>(pixels));
  bitmap->setPosition(200, 0);
  bitmap->setScale(10);
  EXPECT_TRUE(bitmap->hitTestPoint(205, 5, false));
  EXPECT_FALSE(bitmap->hitTestPoint(205, 5, true));  // transparent pixel
  EXPECT_TRUE(bitmap->hitTestPoint(235, 35, true));
}

TEST(DisplayList, BitmapDensityGivesUnitSize) {
  // At a density of 2, two pixels make one unit, so 200 by 100 pixels measure 100 by 50.
  Bitmap b(Image::create(200, 100, 2));
  EXPECT_DOUBLE_EQ(b.width(), 100);
  EXPECT_DOUBLE_EQ(b.height(), 50);
}

using DisplayEvents = EngineFixture;

TEST_F(DisplayEvents, BubblingWorksOffStageAndStageEventsReachAllDescendants) {
  auto screen = named("screen");
  auto panel = screen->addChild(named("panel"));
  auto button = panel->addChild(named("button"));
  std::vector<std::string> heard;
  screen->on("PRESSED", screen.get(), "t",
             [&](Event& e) { heard.push_back("screen<-" + static_cast<DisplayObject*>(e.target)->name()); });
  Event pressed{"PRESSED", true};
  button->dispatch(pressed);
  EXPECT_EQ(heard, (std::vector<std::string>{"screen<-button"}));

  heard.clear();
  for (auto* o : {static_cast<DisplayObject*>(screen.get()), static_cast<DisplayObject*>(panel.get()),
                  static_cast<DisplayObject*>(button.get())}) {
    // The object pointer is captured by value because the loop variable is gone when the event
    // arrives. The sign records whether the object is on stage at the moment it hears the event,
    // not when it was added.
    o->on(events::AddedToStage, o, "t",
          [&heard, o](Event&) { heard.push_back(o->name() + (o->onStage() ? "+" : "-")); });
  }
  // The first listener takes the button away; it still hears the event, being on stage when collected.
  screen->on(events::AddedToStage, screen.get(), "remove", [&](Event&) { panel->removeChild(button.get()); });
  // The screen's own listeners run first, so "screen+" is noted, then the button is taken out
  // before its turn comes and reports "-".
  engine.stage().addChild(screen);
  EXPECT_EQ(heard, (std::vector<std::string>{"screen+", "panel+", "button-"}));
}

TEST_F(DisplayEvents, HandlerMayRemoveItsOwnScreen) {
  auto screen = named("screen");
  engine.stage().addChild(screen);
  int removedFromStage = 0;
  screen->on(events::RemovedFromStage, screen.get(), "t", [&](Event&) { ++removedFromStage; });
  // A weak pointer, since a shared one captured in the screen's own listener would keep the screen
  // alive and expired() could never become true.
  std::weak_ptr<Sprite> watch = screen;
  screen->on("CLOSE", screen.get(), "t", [&](Event&) { engine.stage().removeChild(watch.lock().get()); });
  screen.reset();
  // After the reset only the stage owns the screen. The temporary from lock() holds it until
  // dispatch() returns, so it outlives its own removal and is destroyed at the end of this
  // statement.
  watch.lock()->dispatch("CLOSE");
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(removedFromStage, 1);
}

}  // namespace
}  // namespace rf
