#pragma once
// The UTC calendar periods that rankings and raid rows are kept by.
#include <cstdint>

namespace rf::server {

struct UtcDate {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int isoYear = 1970;
  int isoWeek = 1;  // 1..53
};

std::int64_t utcDayNumber(std::int64_t epochMs);  // days since 1970-01-01
UtcDate utcDateOfDay(std::int64_t dayNumber);

// Keys of the periods a moment falls in: the day number, year * 100 + ISO week, year * 100 + month.
struct PeriodKeys {
  std::int64_t day;
  std::int64_t week;
  std::int64_t month;
};
PeriodKeys periodKeysOfDay(std::int64_t dayNumber);

}  // namespace rf::server

namespace rf::server {
// The day number of the Monday that starts the ISO week of a day.
std::int64_t isoWeekStart(std::int64_t dayNumber);
}  // namespace rf::server
