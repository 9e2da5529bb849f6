/*
 * Turns UTC milliseconds into day numbers with utcDayNumber, and those day numbers into civil
 * dates, ISO weeks and period keys, keeping no state between calls.
 */
#include "server/Calendar.h"

#include "core/Clock.h"

namespace rf::server {

namespace {
constexpr std::int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t daysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last; 1970-01-01 becomes year 1969 with
  // doy 306 and yields 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = static_cast<int>(y - era * 400);
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int isoWeekday(std::int64_t dayNumber) {  // 1 = Monday .. 7 = Sunday; day 0 was a Thursday
  // For day -4, a Sunday, the remainder is -1, which becomes 6, so 7 is returned.
  std::int64_t w = (dayNumber + 3) % 7;
  if (w < 0) w += 7;
  return static_cast<int>(w) + 1;
}
}  // namespace

std::int64_t utcDayNumber(std::int64_t epochMs) {
  std::int64_t d = epochMs / kMsPerDay;
  // Division truncates toward zero, so -1 ms would land in day 0; this step makes it day -1.
  if (epochMs % kMsPerDay < 0) --d;
  return d;
}

UtcDate utcDateOfDay(std::int64_t dayNumber) {
  UtcDate out;
  civilFromDays(dayNumber, out.year, out.month, out.day);
  // The ISO week belongs to the year of its Thursday.
  const std::int64_t thursday = dayNumber - isoWeekday(dayNumber) + 4;
  int ty = 0, tm = 0, td = 0;
  civilFromDays(thursday, ty, tm, td);
  out.isoYear = ty;
  out.isoWeek = static_cast<int>((thursday - daysFromCivil(ty, 1, 1)) / 7) + 1;
  return out;
}

PeriodKeys periodKeysOfDay(std::int64_t dayNumber) {
  const UtcDate date = utcDateOfDay(dayNumber);
  // The week key takes isoYear, not year: 2024-12-30 gives week 202501 but month 202412.
  return {dayNumber, std::int64_t{date.isoYear} * 100 + date.isoWeek, std::int64_t{date.year} * 100 + date.month};
}

}  // namespace rf::server

namespace rf::server {
std::int64_t isoWeekStart(std::int64_t dayNumber) {
  std::int64_t w = (dayNumber + 3) % 7;  // 0 = Monday
  if (w < 0) w += 7;
  return dayNumber - w;
}
}  // namespace rf::server
