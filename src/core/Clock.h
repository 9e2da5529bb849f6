#pragma once
// Where time comes from. The engine's timers read milliseconds since start; the game clock
// reads local calendar time. Tests hand in a SimulatedClock and move it by hand.
#include <cstdint>

namespace rf {

struct LocalTime {
  int year = 2015;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;  // 0 = Sunday
  int millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double nowMs() const = 0;               // monotonic, since the program started
  virtual std::int64_t epochMs() const = 0;       // wall clock, UTC, may jump
  virtual LocalTime local() const = 0;            // the wall clock in the local time zone
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  double nowMs() const override;
  std::int64_t epochMs() const override;
  LocalTime local() const override;

 private:
  std::int64_t startNs_;
};

// A clock that moves only when told. Local time is UTC shifted by a fixed offset.
class SimulatedClock final : public Clock {
 public:
  explicit SimulatedClock(std::int64_t epochMs = 1767607200000LL /* 2026-01-05 10:00 UTC */,
                          int utcOffsetSeconds = 0)
      : epochMs_(epochMs), offsetS_(utcOffsetSeconds) {}
  double nowMs() const override { return monoMs_; }
  std::int64_t epochMs() const override { return epochMs_; }
  LocalTime local() const override;

  void advance(double ms);              // both clocks move
  void jumpWall(std::int64_t deltaMs);  // only the wall clock moves (time set back or forward)
  void setWall(std::int64_t epochMs) { epochMs_ = epochMs; }
  void setUtcOffset(int seconds) { offsetS_ = seconds; }

 private:
  double monoMs_ = 0;
  double fracMs_ = 0;
  std::int64_t epochMs_;
  int offsetS_;
};

// Calendar fields of a UTC epoch time shifted by an offset. Shared by both clocks.
LocalTime localTimeOf(std::int64_t epochMs, int utcOffsetSeconds);
// The calendar date of a day counted from 1970-01-01 (proleptic Gregorian).
void civilFromDays(std::int64_t days, int& year, int& month, int& day);

}  // namespace rf
