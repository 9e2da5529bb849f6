/*
 * Checks that tweens land on their targets, share or take over properties, and stop calling back
 * when killed or when their target or owner goes. A tween is started through engine.tweens(),
 * advanced with run() and judged by the sprite's values or by what its callbacks recorded.
 * Durations are in seconds, run() in milliseconds.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/display/Sprite.h"

namespace rf {
namespace {

using TweenTest = EngineFixture;

// Of 350 ms, the first run covers 200 and the second passes the end. The final checks are exact
// because a value reached by interpolation could miss 0.7 by a rounding error.
TEST_F(TweenTest, EndsExactlyOnTargetWithEveryEase) {
  for (Ease e : {Ease::Linear, Ease::SineIn, Ease::SineOut, Ease::SineInOut, Ease::StrongIn, Ease::StrongOut,
                 Ease::StrongInOut}) {
    Sprite s;
    s.setX(0.1);
    int completes = 0;
    engine.tweens().to(s, 0.35, {.x = 0.7, .alpha = 0.3, .ease = e, .onComplete = [&] { ++completes; }});
    run(200);
    EXPECT_GT(s.x(), 0.1);
    EXPECT_LT(s.x(), 0.7);
    run(200);
    EXPECT_EQ(s.x(), 0.7);
    EXPECT_EQ(s.alpha(), 0.3);
    EXPECT_EQ(completes, 1);
  }
}

// There is no run() here: onComplete fires before to() returns, so a callback can't rely on
// anything the caller sets after the call.
TEST_F(TweenTest, ZeroSecondsCompletesInsideTheCall) {
  Sprite s;
  bool done = false;
  engine.tweens().to(s, 0, {.y = 40, .onComplete = [&] { done = true; }});
  EXPECT_TRUE(done);
  EXPECT_EQ(s.y(), 40);
}

TEST_F(TweenTest, NewTweenTakesOverOnlyItsOwnProperties) {
  Sprite s;
  engine.tweens().to(s, 1.0, {.x = 100, .y = 100});
  run(500);
  engine.tweens().to(s, 0.5, {.x = -50});
  // Both tweens are due at 1000 ms, 1 s from 0 and 0.5 s from 500, so at 1100 both values are
  // final.
  run(600);
  EXPECT_EQ(s.x(), -50);  // the old tween no longer pulls x
  run(400);
  EXPECT_EQ(s.y(), 100);  // but still moves y
}

TEST_F(TweenTest, RunInCreationOrder) {
  Sprite s;
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    engine.tweens().to(s, 0.1, {.scaleX = 2.0 + i, .onUpdate = [&order, i] { order.push_back(i); }});
  }
  // Each later tween takes scaleX over, so only the last is left to run.
  run(Scheduler::kFrameMs);
  EXPECT_EQ(order, (std::vector<int>{2}));
  engine.tweens().killTweensOf(s);
  order.clear();
  // Tweens of different properties on one target all survive. Order follows creation across
  // targets; grouping by target would give 1, 3, 2.
  Sprite t, u;
  engine.tweens().to(t, 0.1, {.x = 1, .onUpdate = [&] { order.push_back(1); }});
  engine.tweens().to(u, 0.1, {.x = 1, .onUpdate = [&] { order.push_back(2); }});
  engine.tweens().to(t, 0.1, {.y = 1, .onUpdate = [&] { order.push_back(3); }});
  run(Scheduler::kFrameMs);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TweenTest, YoyoReturnsToStartAndTintReachesItsColour) {
  Sprite s;
  engine.tweens().to(s, 0.2, {.alpha = 0, .repeat = 1, .yoyo = true});
  // One leg takes 200 ms. The extra 5 lets its last frame run before the next one starts the way
  // back.
  run(205);
  EXPECT_NEAR(s.alpha(), 0, 1e-9);
  run(200);
  EXPECT_EQ(s.alpha(), 1);
  EXPECT_FALSE(engine.tweens().isTweening(s));

  engine.tweens().to(s, 0.3, {.tint = TintTo{0xFF8000, 0.6}});
  run(150);
  // Half the time gives half of 0.6. At an even pace one frame adds about 0.033, so the tolerance
  // allows for being one frame out.
  EXPECT_NEAR(s.tintStrength(), 0.3, 0.04);
  run(200);
  EXPECT_EQ(s.tintColor(), 0xFF8000u);
  EXPECT_EQ(s.tintStrength(), 0.6);
}

TEST_F(TweenTest, PauseCancelAndEndWithTarget) {
  auto s = std::make_shared<Sprite>();
  int updates = 0;
  const TweenId id = engine.tweens().to(*s, 1.0, {.x = 100, .onUpdate = [&] { ++updates; }});
  run(100);
  engine.tweens().pause(id);
  const double x = s->x();
  run(500);
  EXPECT_EQ(s->x(), x);
  engine.tweens().resume(id);
  run(100);
  EXPECT_GT(s->x(), x);
  engine.tweens().killTweensOf(*s);
  const int seen = updates;
  run(100);
  EXPECT_EQ(updates, seen);

  engine.tweens().to(*s, 1.0, {.y = 100, .onUpdate = [&] { ++updates; }});
  s.reset();  // the target goes: the tween ends quietly
  run(100);
  EXPECT_EQ(updates, seen);
  EXPECT_EQ(engine.tweens().count(), 0);
}

TEST_F(TweenTest, CallbacksEndWithTheirOwner) {
  Sprite s;
  auto owner = std::make_unique<Sprite>();
  bool called = false;
  // The owner is not the target: s outlives it, and the callback must still be dropped.
  engine.tweens().to(s, 0.1, {.x = 5, .owner = owner.get(), .onComplete = [&] { called = true; }});
  owner.reset();
  run(200);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, FromDelayNumbersAndCompletingOnKill) {
  Sprite s;
  s.setX(50);
  // from() runs from the given value to the current one, here 0 to 50. With the delay it ends at
  // 300 ms, and the two runs reach 410.
  engine.tweens().from(s, 0.2, {.x = 0, .delay = 0.1});
  EXPECT_EQ(s.x(), 0);  // shows the start at once
  run(90);
  EXPECT_EQ(s.x(), 0);  // still waiting
  run(320);
  EXPECT_EQ(s.x(), 50);

  std::vector<double> values;
  engine.tweens().number(s, 0.05, 10, 20, [&](double v) { values.push_back(v); });
  run(100);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back(), 20);

  int completed = 0;
  std::function<void()> again = [&] {
    ++completed;
    engine.tweens().to(s, 5, {.rotation = 90, .onComplete = again});  // a pulse that restarts itself
  };
  engine.tweens().to(s, 5, {.rotation = 90, .onComplete = again});
  // Passing true completes the tween, setting rotation to 90 and calling again, which starts a new
  // one. That new tween must not be completed by the same call, or the restarts would never end.
  engine.tweens().killTweensOf(s, true);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(s.rotation(), 90);
}

TEST_F(TweenTest, WidthAndScaleTweensEndOnTheirValues) {
  Sprite s;
  s.graphics().beginFill(0);
  s.graphics().drawRect(0, 0, 10, 10);
  // The drawn square gives the sprite a width of 10 to start from, so 35 means stretching it 3.5
  // times.
  engine.tweens().to(s, 0.1, {.width = 35});
  engine.tweens().to(s, 0.1, {.scaleY = -2});
  run(200);
  EXPECT_DOUBLE_EQ(s.width(), 35);
  EXPECT_EQ(s.scaleY(), -2);
}

}  // namespace
}  // namespace rf
