/*
 * Turns a local time into plain numbers: the functions taking a LocalTime do the arithmetic, and
 * the getters without one read the clock and pass it on. The day of the year is the base of the
 * second, day and hour counts. Two getter calls can straddle midnight, so numbers that must agree
 * should come from one LocalTime.
 */
#include "model/TimeManager.h"

#include <cmath>

#include "model/ModelServices.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {
constexpr double CLOCK_FIRST_YEAR = 2015;
constexpr double DAY_COUNT_FIRST_YEAR = 2016;
constexpr double MINUTES_A_YEAR = 527040;  // 366 days
constexpr double MINUTES_A_DAY = 1440;
constexpr int MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// "05", "00", and in full from 100 on.
std::string twoDigits(double n) {
  const auto whole = static_cast<long long>(n);
  std::string s = std::to_string(whole);
  return whole < 10 ? "0" + s : s;
}
}  // namespace

// Counts from 1 and adds the full months before this one: 1 March gives 60, or 61 in a leap year.
int TimeManager::dayOfYearOf(const LocalTime& t) {
  int d = t.day;
  for (int m = 1; m < t.month && m <= 12; ++m) d += (m == 2 && leap(t.year)) ? 29 : MONTH_DAYS[m - 1];
  return d;
}

double TimeManager::secondsOf(const LocalTime& t) {
  double years = t.year - CLOCK_FIRST_YEAR;
  if (years < 0) years = 0;
  // With 366 days to every year the count still rises at New Year after a leap year. 1 January
  // 2016 at 00:00 gives 527040 + 1440 = 528480 minutes.
  const double minutes = MINUTES_A_YEAR * years + MINUTES_A_DAY * dayOfYearOf(t) + 60.0 * t.hour + t.minute;
  const double seconds = 60.0 * minutes + t.second;
  return seconds < GAMERULES::OLDEST_TIME ? GAMERULES::OLDEST_TIME : seconds;
}

double TimeManager::totalDaysOf(const LocalTime& t) {
  double y = t.year;
  // Earlier years count as 2016 but keep their day of the year. 1 January 2016 is 1 and 1 January
  // 2018 is 731.
  if (y < DAY_COUNT_FIRST_YEAR) y = DAY_COUNT_FIRST_YEAR;
  return dayOfYearOf(t) + 365.0 * (y - DAY_COUNT_FIRST_YEAR);
}

double TimeManager::totalHoursOf(const LocalTime& t) { return totalDaysOf(t) * 24 + t.hour; }

double TimeManager::getSecondsFromDate() { return secondsOf(ModelServices::clock().local()); }
double TimeManager::getDayOfYear() { return dayOfYearOf(ModelServices::clock().local()); }
double TimeManager::getTotalDays() { return totalDaysOf(ModelServices::clock().local()); }
double TimeManager::getTotalHours() { return totalHoursOf(ModelServices::clock().local()); }

double TimeManager::getDayDifference(double year, double dayOfYear) {
  const LocalTime t = ModelServices::clock().local();
  return dayOfYearOf(t) - (dayOfYear + 365.0 * (t.year - year));
}

// Minutes are not carried into hours: 3725 seconds read 62:05.
std::string TimeManager::getMinutesSeconds(double seconds) {
  const double minutes = std::trunc(seconds / 60);
  const double rest = seconds - 60 * minutes;
  return twoDigits(minutes) + ":" + twoDigits(rest);
}

// 3599 seconds hold 59 whole minutes, and the added one makes 60, shown as 01:00; 0 seconds read
// 00:01.
std::string TimeManager::getHoursMinutes(double seconds) {
  const double minutes = std::trunc(seconds / 60) + 1;  // a started minute counts whole
  const double hours = std::trunc(minutes / 60);
  const double rest = minutes - 60 * hours;
  return twoDigits(hours) + ":" + twoDigits(rest);
}

}  // namespace rf
