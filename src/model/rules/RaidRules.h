#pragma once
// Raids between players: the wanted level earned by raiding, what the next one needs, the
// difficulty of a raid by the two levels, the XP bonuses, and the sizes of server lists.
#include <cstdint>
#include <vector>

namespace rf {

class Player;

struct RaidRules {
  static constexpr std::uint32_t RAID_MAX = 3;
  static constexpr std::uint32_t RAID_LEVEL_MAX = 5;
  static constexpr double RAID_DIFFERENCE_MAX = 1.35;
  static inline const std::vector<double> RAID_LEVEL_DIFFICULTIES = {0.8, 0.75, 0.6};
  static inline const std::vector<double> RAID_DIFFICULTY_BONUS = {1, 1.7, 2.5};
  static constexpr std::uint32_t RAID_LVL_MIN = 4;
  static inline const std::vector<double> RAID_WANTED_BONUS = {1.1, 1.25, 1.5, 1.75, 2};
  static inline const std::vector<double> RAID_BONUS = {0.05, 0.1, 0.2, 0.3, 0.4};
  static constexpr std::uint32_t RAID_WANTED_MAX = 5;
  static inline const std::vector<double> RAID_TARGETS = {3, 12, 32, 72, 172};
  static constexpr double RAID_VICTORY_VALUE = 3;
  static constexpr std::uint32_t HIGHSCORES_MAX = 20;
  static constexpr std::uint32_t WANTED_MAX = 30;

  // Both lower the player's raidsLost to raidsWon x 3 when it is above that.
  static std::uint32_t getRaidWantedLevel(Player& player);
  static std::uint32_t getRaidWantedLevelRemaining(Player& player);
  static std::uint32_t getRaidDifficulty(double playerLevel, double targetLevel);
};

}  // namespace rf
