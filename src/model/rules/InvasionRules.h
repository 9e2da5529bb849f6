#pragma once
// The income event's invasion roll on owned tiles, and the constants of retaking a lost tile.
#include <cstdint>
#include <vector>

namespace rf {

struct InvasionRules {
  static inline const std::vector<double> INVASION_CHANCES = {0, 30, 60, 90, 120, 150};
  static constexpr std::uint32_t RETAKE_CHANCE = 3;
  // Declared as 1.5 and held as a whole number.
  static constexpr std::uint32_t RETAKE_COST = static_cast<std::uint32_t>(1.5);
  static constexpr double RETAKE_COST_TIER_INCREASE = 1.5;

  // A tile with more hostile borders than the table covers is not lost.
  static bool tryInvasion(double numBorders);
};

}  // namespace rf
