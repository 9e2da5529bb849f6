#pragma once
// Experience into levels on three curves: the player (1 to 50), the mining skill (1 to 20) and
// viking cards (1 to 10, one curve per card tier). Each query walks its curve from level 1.
#include <cstdint>
#include <string_view>

#include "model/PlayerLevel.h"

namespace rf {

class LevelManager {
 public:
  static constexpr double PLAYER_MULTIPLIER = 150;
  static constexpr double PLAYER_EXPONENT = 1.25;

  // target "player", "mining" or "unit"; a unit query needs a tier 1 to 3, else it answers
  // level 1 with the other numbers unset.
  static PlayerLevel getLevel(std::string_view target, double currentXP, std::int32_t unitTier = -1);
  static std::uint32_t getVikingMaxXP(std::int32_t unitTier);
  static double getXPtoLevel(double target, std::uint32_t unitTier);
  static std::uint32_t getPlayerMaxXP();
  static void listLevels(double startLevel = 1, double endLevel = 50);

  // The span of player level L (L from 1).
  static double playerSpan(double level);
};

}  // namespace rf
