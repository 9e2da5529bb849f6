#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "model/Kinds.h"
#include "model/SuperTimer.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

LocalTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  LocalTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  return t;
}

TEST(TimeManager, TheGameClockCountsEveryYearAs366Days) {
  EXPECT_EQ(TimeManager::secondsOf(at(2016, 1, 1)) - TimeManager::secondsOf(at(2015, 12, 31, 23, 59, 59)),
            86401);
  EXPECT_EQ(TimeManager::secondsOf(at(2017, 1, 1)) - TimeManager::secondsOf(at(2016, 12, 31, 23, 59, 59)), 1);
  EXPECT_EQ(TimeManager::secondsOf(at(2015, 7, 8, 1, 17, 59)), GAMERULES::OLDEST_TIME);
  EXPECT_EQ(TimeManager::secondsOf(at(2015, 7, 8, 1, 18, 0)), GAMERULES::OLDEST_TIME + 1);
  EXPECT_EQ(TimeManager::secondsOf(at(2015, 1, 1)), GAMERULES::OLDEST_TIME);
  EXPECT_EQ(TimeManager::secondsOf(at(1999, 5, 5)), GAMERULES::OLDEST_TIME);
}

TEST(TimeManager, DayAndHourCountersUse365DaysFrom2016) {
  EXPECT_EQ(TimeManager::totalDaysOf(at(2016, 12, 31)), 366);
  EXPECT_EQ(TimeManager::totalDaysOf(at(2017, 1, 1)), 366);
  EXPECT_EQ(TimeManager::totalHoursOf(at(2017, 1, 1, 5)), TimeManager::totalHoursOf(at(2016, 12, 31, 5)));
  EXPECT_EQ(TimeManager::totalDaysOf(at(2014, 3, 1)), 31 + 28 + 1);
  EXPECT_EQ(TimeManager::dayOfYearOf(at(2000, 3, 1)), 61);  // divisible by 400: leap
  EXPECT_EQ(TimeManager::dayOfYearOf(at(2100, 3, 1)), 60);  // by 100 only: common
}

TEST(TimeManager, ReadsTheClockItIsGiven) {
  SimulatedClock clock(1767607200000LL);  // 2026-01-05 10:00 UTC
  ModelServices::Scope scope(nullptr, &clock);
  EXPECT_EQ(TimeManager::getDayOfYear(), 5);
  EXPECT_EQ(TimeManager::getTotalHours(), (5 + 365.0 * 10) * 24 + 10);
  EXPECT_EQ(TimeManager::getDayDifference(2026, 3), 2);
  clock.setUtcOffset(3600);
  EXPECT_EQ(TimeManager::getTotalHours(), (5 + 365.0 * 10) * 24 + 11);
}

TEST(TimeManager, Countdowns) {
  struct Case {
    double seconds;
    const char* minutesSeconds;
    const char* hoursMinutes;
  };
  const Case cases[] = {{0, "00:00", "00:01"},     {65, "01:05", "00:02"},     {3599, "59:59", "01:00"},
                        {6000, "100:00", "01:41"}, {36000, "600:00", "10:01"}, {60, "01:00", "00:02"}};
  for (const auto& c : cases) {
    EXPECT_EQ(TimeManager::getMinutesSeconds(c.seconds), c.minutesSeconds) << c.seconds;
    EXPECT_EQ(TimeManager::getHoursMinutes(c.seconds), c.hoursMinutes) << c.seconds;
  }
}

// The driver reads the clock the timers were made under; the test moves it in 10 ms steps.
class Timers : public ::testing::Test {
 protected:
  SimulatedClock clock{1767607200000LL};
  ModelServices::Scope scope{nullptr, &clock};
  double now = 0;
  std::vector<std::string> heard;

  void watch(SuperTimer& t, const std::string& name) {
    t.on(event::TIMER, this, name + "t", [this, name](Event&) { heard.push_back(name + " tick"); });
    t.on(event::TIMER_COMPLETE, this, name + "c", [this, name](Event&) { heard.push_back(name + " done"); });
  }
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
  dice.start();
  run(300);
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_EQ(dice.currentCount(), 2);
}

TEST_F(Timers, PauseModesChooseWhichPausesApply) {
  SuperTimer manual(100, 0, SuperTimer::PAUSE_MANUAL), automatic(100, 0, SuperTimer::PAUSE_AUTO);
  manual.start();
  automatic.start();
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
  run(40);
  EXPECT_EQ(heard, std::vector<std::string>{"t tick"});
  run(60);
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
  SuperTimer::driverTick(now);
  SuperTimer::driverTick(now);
  EXPECT_EQ(t.currentCount(), 3);
}

TEST_F(Timers, LoweringTheRepeatCountStopsWithoutCompletion) {
  SuperTimer t(10, 0);
  watch(t, "t");
  t.start();
  run(30);
  t.setRepeatCount(2);
  EXPECT_FALSE(t.running());
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "t done"), 0);
}

TEST_F(Timers, AHandlerMayDestroyItsOwnTimerAndOthers) {
  auto a = std::make_unique<SuperTimer>(10);
  auto b = std::make_unique<SuperTimer>(10);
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
