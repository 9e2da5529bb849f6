#pragma once
// The game's calendar numbers, read afresh from the local clock at every call: the game clock
// (seconds, every year counted as 366 days from 2015, never below the rule book's oldest time),
// the day and hour counters, the day of the year, and two countdown formatters.
#include <string>

#include "core/Clock.h"

namespace rf {

class TimeManager {
 public:
  static double getSecondsFromDate();
  static double getDayOfYear();
  static double getTotalDays();
  static double getTotalHours();
  static double getDayDifference(double year, double dayOfYear);
  static std::string getMinutesSeconds(double seconds);
  static std::string getHoursMinutes(double seconds);

  // The same numbers for a given local time.
  static double secondsOf(const LocalTime& t);
  static int dayOfYearOf(const LocalTime& t);
  static double totalDaysOf(const LocalTime& t);
  static double totalHoursOf(const LocalTime& t);
};

}  // namespace rf
