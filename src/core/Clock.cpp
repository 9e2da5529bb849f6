/*
 * Takes elapsed time from the steady clock and dates from the system clock, and turns epoch
 * milliseconds into calendar fields with integer arithmetic that both clock classes share. The
 * simulated clock keeps its two times in separate members, so its wall time can jump while its
 * monotonic time stands still.
 */
#include "core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace rf {

namespace {
std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Counts from 1 March of year 0 in eras of 400 years, or 146097 days, so that a leap day falls at
// the end of a counted year. Day 0 becomes 719468: era 4, year 369 of the era, day 306, which is 1
// January 1970.
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0));
}

LocalTime localTimeOf(std::int64_t epochMs, int utcOffsetSeconds) {
  std::int64_t ms = epochMs + static_cast<std::int64_t>(utcOffsetSeconds) * 1000;
  // Rounds down for negative times too: -1 ms is day -1 with 86399999 ms left, or 23:59:59.999.
  std::int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  std::int64_t rest = ms - days * 86400000;
  LocalTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  // Adding 11 (4 for Thursday plus 7) keeps the sum positive for negative days: day 0 gives 4, day
  // -1 gives 3.
  t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return t;
}

SystemClock::SystemClock() : startNs_(steadyNs()) {}

// Subtracts as integers before converting, so the double holds only the short span since the
// start.
double SystemClock::nowMs() const { return static_cast<double>(steadyNs() - startNs_) / 1e6; }

std::int64_t SystemClock::epochMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

LocalTime SystemClock::local() const {
  std::int64_t ms = epochMs();
  std::time_t secs = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  localtime_r(&secs, &tm);
  // The system call supplies only the zone offset in force at this moment; the fields come from
  // the shared conversion, which also keeps the milliseconds.
  return localTimeOf(ms, static_cast<int>(tm.tm_gmtoff));
}

LocalTime SimulatedClock::local() const { return localTimeOf(epochMs_, offsetS_); }

void SimulatedClock::advance(double ms) {
  monoMs_ += ms;
  fracMs_ += ms;
  // Only whole milliseconds reach the wall clock and the fraction is carried over: three steps of
  // 0.4 move it by 1 on the third and keep about 0.2.
  double whole = std::floor(fracMs_);
  fracMs_ -= whole;
  epochMs_ += static_cast<std::int64_t>(whole);
}

void SimulatedClock::jumpWall(std::int64_t deltaMs) { epochMs_ += deltaMs; }

}  // namespace rf
