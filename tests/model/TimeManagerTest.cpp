/*
 * Pins down the calendar arithmetic of TimeManager, which differs on purpose-made points from the
 * real calendar. Seconds are counted with years of 366 days, while the day and hour counters use
 * years of 365, so the two must not be mixed. The functions ending in Of take a fixed LocalTime;
 * the getters read the clock set by the scope.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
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
  // 2015 has 365 real days, so the unused 366th is skipped at new year: one second plus 86400. The
  // leap year 2016 below fills all 366 and moves on by one second.
  EXPECT_EQ(TimeManager::secondsOf(at(2016, 1, 1)) - TimeManager::secondsOf(at(2015, 12, 31, 23, 59, 59)),
            86401);
  EXPECT_EQ(TimeManager::secondsOf(at(2017, 1, 1)) - TimeManager::secondsOf(at(2016, 12, 31, 23, 59, 59)), 1);
  EXPECT_EQ(TimeManager::secondsOf(at(2015, 7, 8, 1, 17, 59)), GAMERULES::OLDEST_TIME);
  // One second later the count rises by one, so the line above hits the lower limit exactly;
  // earlier dates are held at it.
  EXPECT_EQ(TimeManager::secondsOf(at(2015, 7, 8, 1, 18, 0)), GAMERULES::OLDEST_TIME + 1);
  EXPECT_EQ(TimeManager::secondsOf(at(2015, 1, 1)), GAMERULES::OLDEST_TIME);
  EXPECT_EQ(TimeManager::secondsOf(at(1999, 5, 5)), GAMERULES::OLDEST_TIME);
}

TEST(TimeManager, DayAndHourCountersUse365DaysFrom2016) {
  EXPECT_EQ(TimeManager::totalDaysOf(at(2016, 12, 31)), 366);
  // The day of the year plus 365 for each year after 2016 gives 1 + 365 = 366, the same as the day
  // before.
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
  // The hours form goes to the next minute even from a whole one: 6000 seconds are 100 minutes,
  // counted as 101 and shown as 01:41. The minutes form does not carry into hours.
  const Case cases[] = {{0, "00:00", "00:01"},     {65, "01:05", "00:02"},     {3599, "59:59", "01:00"},
                        {6000, "100:00", "01:41"}, {36000, "600:00", "10:01"}, {60, "01:00", "00:02"}};
  for (const auto& c : cases) {
    EXPECT_EQ(TimeManager::getMinutesSeconds(c.seconds), c.minutesSeconds) << c.seconds;
    EXPECT_EQ(TimeManager::getHoursMinutes(c.seconds), c.hoursMinutes) << c.seconds;
  }
}

}  // namespace
}  // namespace rf
