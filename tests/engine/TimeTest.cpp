/*
 * Moves the engine through chosen spans of time and checks when frames, timers, delayed calls and
 * tweens fire, and how long the loop may sleep between them. Work is registered first, run() then
 * lets time pass, and callbacks record into locals. Timer periods and run() are in milliseconds,
 * while delayed calls and tweens take seconds. GoogleTest builds a fresh fixture for each test, so
 * no time carries over.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Sprite.h"
#include "engine/time/Timer.h"

namespace rf {
namespace {

using Time = EngineFixture;

// Both loops cover one second. At 30 Hz each update has to make up two frames on average; at 144
// Hz most updates run none. The count is cumulative, so the second loop adds 60 to reach 120.
TEST_F(Time, FramesComeAtSixtyHertzWhateverTheUpdateRate) {
  int frames = 0;
  engine.stage().on(events::EnterFrame, &engine.stage(), "count", [&](Event&) { ++frames; });
  for (int i = 0; i < 30; ++i) run(1000.0 / 30);  // a 30 Hz display
  EXPECT_EQ(frames, 60);
  for (int i = 0; i < 144; ++i) run(1000.0 / 144);  // a 144 Hz display
  EXPECT_EQ(frames, 120);
}

// The count is the number of whole periods in 100 ms: 8.3 fits 12 times (99.6), while a sixth tick
// of 16.7 would fall at 100.2. Periods 4 and 10 end right on the edge, and that last tick must
// count.
TEST_F(Time, TimersBelowAFrameTickAtTheirOwnTimes) {
  struct Case {
    double period;
    int ticksIn100ms;
  } cases[] = {{8.3, 12}, {4, 25}, {10, 10}, {16.7, 5}, {250, 0}};
  for (const Case& c : cases) {
    Timer timer(c.period);
    std::vector<double> at;
    // now() is read inside the callback because several ticks can share one update: with period 4,
    // the first 16.7 ms step holds ticks at 4, 8, 12 and 16.
    timer.on(events::Timer, &timer, "t", [&](Event&) { at.push_back(engine.scheduler().now()); });
    const double start = engine.scheduler().now();
    timer.start();
    for (int i = 0; i < 6; ++i) run(100.0 / 6);
    ASSERT_EQ(static_cast<int>(at.size()), c.ticksIn100ms) << c.period;
    for (std::size_t i = 0; i < at.size(); ++i)
      EXPECT_NEAR(at[i] - start, c.period * static_cast<double>(i + 1), 1e-6);
  }
}

TEST_F(Time, TimerCompletesAfterItsRepeatCountAndEndsWithItsOwner) {
  auto timer = std::make_unique<Timer>(300, 1);
  int ticks = 0, completes = 0;
  timer->on(events::Timer, timer.get(), "t", [&](Event&) { ++ticks; });
  timer->on(events::TimerComplete, timer.get(), "t", [&](Event&) { ++completes; });
  timer->start();
  // One millisecond short of the period; the next one brings the tick and the completion in the
  // same update.
  run(299);
  EXPECT_EQ(ticks, 0);
  run(1);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(timer->running());
  timer->start();
  timer.reset();  // destroyed while running: nothing fires, nothing crashes
  run(1000);
}

// Due time decides the order, so "a" runs first although it was added second. "b" and "c" are due
// together and keep the order they were added in.
TEST_F(Time, DelayedCallsRunInOrderAndCancelByCallbackOrOwner) {
  auto owner = std::make_shared<Sprite>();
  std::vector<std::string> calls;
  engine.scheduler().delayedCall(0.5, owner.get(), "b", [&] { calls.push_back("b"); });
  engine.scheduler().delayedCall(0.2, owner.get(), "a", [&] { calls.push_back("a"); });
  engine.scheduler().delayedCall(0.5, owner.get(), "c", [&] { calls.push_back("c"); });
  engine.scheduler().delayedCall(0.3, owner.get(), "gone", [&] { calls.push_back("gone"); });
  engine.scheduler().killDelayedCallsTo(owner.get(), "gone");
  run(600);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
  engine.scheduler().delayedCall(0.1, owner.get(), "late", [&] { calls.push_back("late"); });
  owner.reset();
  run(200);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Time, AfterSleepNothingIsReplayed) {
  Timer timer(10);
  int ticks = 0;
  timer.on(events::Timer, &timer, "t", [&](Event&) { ++ticks; });
  timer.start();
  run(20);
  EXPECT_EQ(ticks, 2);
  // The jump spans 6000 periods of this timer. resume() has to come before update(), so that the
  // gap is dropped and the next tick is a full 10 ms away.
  clock.advance(60000);
  engine.resume();
  engine.update();
  EXPECT_EQ(ticks, 2);
  run(10);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Time, FrameListenersEndWithOwnerAndWakeTimesFollowWork) {
  auto owner = std::make_unique<Sprite>();
  int frames = 0;
  engine.scheduler().onFrame(owner.get(), "tick", [&] { ++frames; });
  engine.scheduler().onFrame(owner.get(), "tick", [&] { ++frames; });  // the same key twice: once
  EXPECT_TRUE(engine.animating());
  // 50 ms holds three frames of 16.7 ms; a listener registered twice would have counted six.
  run(50);
  EXPECT_EQ(frames, 3);
  owner.reset();
  run(50);
  EXPECT_EQ(frames, 3);
  EXPECT_FALSE(engine.animating());

  Timer timer(500);
  timer.start();
  EXPECT_DOUBLE_EQ(engine.nextWakeMs(), clock.nowMs() + 500);  // idle: sleep until the timer
  auto s = engine.stage().addChild(std::make_shared<Sprite>());
  engine.tweens().to(*s, 1, {.x = 1});
  EXPECT_LE(engine.nextWakeMs(), clock.nowMs() + Scheduler::kFrameMs);  // animating: next frame
}

// A tween changes pixels only when its target shows; the loop sleeps through the others and
// the frames it slept through run when it wakes, so they end where they would have.
TEST_F(Time, TweensOfWhatDoesNotShowLetTheLoopSleepAndEndOnTime) {
  auto box = engine.stage().addChild(std::make_shared<Sprite>());
  auto hidden = std::make_shared<Sprite>();
  box->addChild(hidden);
  auto offStage = std::make_shared<Sprite>();
  // Gives the loop a known time to wake when nothing needs frames: such cases expect now + 500,
  // the others the next frame.
  Timer timer(500);
  timer.start();
  const double now = clock.nowMs(), nextFrame = engine.scheduler().nextFrameTime();
  struct Case {
    const char* what;
    std::function<TweenId()> make;
    double wake;
  };
  const double completeAt = now + 1000;
  const Case cases[] = {
      {"a tween of what shows", [&] { return engine.tweens().to(*box, 1, {.x = 5}); }, nextFrame},
      {"a tween calling back every frame",
       [&] { return engine.tweens().to(*offStage, 1, {.x = 5, .onUpdate = [] {}}); }, nextFrame},
      {"a tween of a number", [&] { return engine.tweens().number(*box, 1, 0, 1, [](double) {}); }, nextFrame},
      {"a tween off the stage", [&] { return engine.tweens().to(*offStage, 1, {.x = 5}); }, now + 500},
      {"a frame watcher",
       [&] {
         engine.scheduler().watchFrames(box.get(), "watch", [] {});
         return TweenId{0};
       },
       now + 500},
  };
  for (const Case& c : cases) {
    const TweenId id = c.make();
    EXPECT_DOUBLE_EQ(engine.nextWakeMs(), c.wake) << c.what;
    // Each case must leave only the timer behind. run(0) updates without moving the clock, so now
    // and nextFrame stay valid for the next case.
    engine.tweens().kill(id);
    engine.scheduler().offFrame(box.get(), "watch");
    run(0);
  }

  hidden->setVisible(false);
  double completedAt = -1;
  engine.tweens().to(*hidden, 1, {.x = 7, .onComplete = [&] { completedAt = engine.scheduler().now(); }});
  EXPECT_FALSE(engine.animating());
  EXPECT_DOUBLE_EQ(engine.nextWakeMs(), now + 500) << "the timer comes first";
  run(500);
  // The timer's next tick falls on completeAt itself, so a wake before that is owed to the tween.
  // It must lie in the last three frames, 950 to 1000 ms after now.
  const double wake = engine.nextWakeMs();
  EXPECT_LT(wake, completeAt) << "woken before the end calls back";
  EXPECT_GT(wake, completeAt - 3 * Scheduler::kFrameMs) << "and not long before";
  // The clock ends 1500 ms past the tween's end, yet the callback must see the scheduler's time
  // near completeAt.
  run(2000);  // one long sleep past the end
  EXPECT_DOUBLE_EQ(hidden->x(), 7);
  EXPECT_NEAR(completedAt, completeAt, Scheduler::kFrameMs) << "on the frame it falls due";
}

TEST_F(Time, LoweringTheRepeatCountStopsWithoutCompleting) {
  Timer timer(10, 5);
  int completes = 0;
  timer.on(events::TimerComplete, &timer, "t", [&](Event&) { ++completes; });
  timer.start();
  run(30);
  // Three ticks have already passed the new limit of 2. The timer stops at once, keeps its count
  // of 3 and sends no TimerComplete.
  timer.setRepeatCount(2);
  EXPECT_FALSE(timer.running());
  run(100);
  EXPECT_EQ(timer.currentCount(), 3);
  EXPECT_EQ(completes, 0);
}

}  // namespace
}  // namespace rf
