/*
 * Drives SuperTimer by hand, so that ticks, pauses and restarts can be checked without real
 * waiting. A test starts timers, run moves the driver's time forward step by step, and the
 * listeners added by watch write each event to heard in the order it fires.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "model/Kinds.h"
#include "model/SuperTimer.h"

namespace rf {
namespace {

// The driver reads the clock the timers were made under; the test moves it in 10 ms steps.
class Timers : public ::testing::Test {
 protected:
  SimulatedClock clock{1767607200000LL};
  // The scope holds a pointer to the clock and is declared after it, so it is destroyed first.
  ModelServices::Scope scope{nullptr, &clock};
  double now = 0;
  std::vector<std::string> heard;

  void watch(SuperTimer& t, const std::string& name) {
    t.on(event::TIMER, this, name + "t", [this, name](Event&) { heard.push_back(name + " tick"); });
    t.on(event::TIMER_COMPLETE, this, name + "c", [this, name](Event&) { heard.push_back(name + " done"); });
  }
  // The loop stops at the first step that reaches the end, so spans should be multiples of the
  // driver period; others overshoot.
  void run(double ms) {
    for (double end = now + ms; now < end;) {
      now += SuperTimer::DRIVER_PERIOD_MS;
      SuperTimer::driverTick(now);
    }
  }
  void SetUp() override {
    SuperTimer first(1);  // the first timer of the process notes the clock
    SuperTimer::driverTick(now);
  }
};

TEST_F(Timers, AOneShotTicksOnceThenCompletesAndAgainWhenRestarted) {
  SuperTimer dice(300, 1);
  watch(dice, "dice");
  dice.reset();
  dice.start();
  run(290);
  EXPECT_TRUE(heard.empty());
  run(10);
  EXPECT_EQ(heard, (std::vector<std::string>{"dice tick", "dice done"}));
  EXPECT_FALSE(dice.running());
  EXPECT_EQ(dice.currentCount(), 1);
  // Restarting does not clear the count, which goes on to 2 although the repeat count is 1.
  dice.start();
  run(300);
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_EQ(dice.currentCount(), 2);
}

TEST_F(Timers, PauseModesChooseWhichPausesApply) {
  SuperTimer manual(100, 0, SuperTimer::PAUSE_MANUAL), automatic(100, 0, SuperTimer::PAUSE_AUTO);
  manual.start();
  automatic.start();
  // Each mode ignores the other's kind of pause: pause() has no effect on an automatic timer, and
  // pauseAllTimers none on a manual one.
  automatic.pause();
  EXPECT_FALSE(automatic.paused());
  SuperTimer::pauseAllTimers();
  EXPECT_FALSE(manual.paused());
  EXPECT_TRUE(automatic.paused());
  manual.setPaused(true);
  EXPECT_TRUE(manual.paused());
  EXPECT_FALSE(manual.running());
  SuperTimer::resumeAllTimers();
  EXPECT_TRUE(automatic.running());
  EXPECT_TRUE(manual.paused());
  SuperTimer::stopAllTimers();
  EXPECT_FALSE(manual.paused() || manual.running() || automatic.running());
}

TEST_F(Timers, ResumeKeepsTheGatheredTimeAndStartDropsIt) {
  SuperTimer t(100);
  watch(t, "t");
  t.start();
  run(60);
  t.pause();
  run(500);
  t.resume();
  // 60 ms before the pause and 40 after it make up the 100; the 500 ms in between do not count.
  run(40);
  EXPECT_EQ(heard, std::vector<std::string>{"t tick"});
  run(60);
  // Had start kept the 60 ms gathered above, the next 90 would have brought a second tick.
  t.start();
  run(90);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Timers, AStalledDriverCatchesUpOneTickPerDriverTick) {
  SuperTimer t(10);
  watch(t, "t");
  t.start();
  now += 50;  // a long frame
  SuperTimer::driverTick(now);
  EXPECT_EQ(t.currentCount(), 1);
  EXPECT_EQ(t.delayCurrent, 40);
  // No time passes in these two calls; each uses up 10 of the 40 ms left over.
  SuperTimer::driverTick(now);
  SuperTimer::driverTick(now);
  EXPECT_EQ(t.currentCount(), 3);
}

TEST_F(Timers, LoweringTheRepeatCountStopsWithoutCompletion) {
  SuperTimer t(10, 0);
  watch(t, "t");
  t.start();
  run(30);
  // Three ticks have passed, already more than the new limit of 2.
  t.setRepeatCount(2);
  EXPECT_FALSE(t.running());
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "t done"), 0);
}

TEST_F(Timers, AHandlerMayDestroyItsOwnTimerAndOthers) {
  auto a = std::make_unique<SuperTimer>(10);
  auto b = std::make_unique<SuperTimer>(10);
  // Both timers vanish while the driver is handling a tick, one of them being the timer whose
  // event is running.
  a->on(event::TIMER, this, "kill", [&](Event&) {
    a.reset();
    b.reset();
  });
  a->start();
  b->start();
  run(10);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  run(20);  // nothing left to tick, nothing dangling
}

}  // namespace
}  // namespace rf
