/*
 * Scores a player's raids as wins times 3 minus losses and turns that score into a wanted level.
 * Both level methods go through raidScore, which may write to the player.
 */
#include "model/rules/RaidRules.h"

#include <cmath>

#include "model/Player.h"

namespace rf {

namespace {
double raidScore(Player& player) {
  const double most = player.raidsWon * RaidRules::RAID_VICTORY_VALUE;
  // Keeps the score from going below zero; the lowered count stays on the player.
  if (player.raidsLost > most) player.raidsLost = most;
  return player.raidsWon * RaidRules::RAID_VICTORY_VALUE - player.raidsLost;
}
}  // namespace

std::uint32_t RaidRules::getRaidWantedLevel(Player& player) {
  const double score = raidScore(player);
  std::uint32_t level = 0;
  for (double target : RAID_TARGETS) {
    // Targets count wins, so they are scaled by 3: a score of 26 passes 9 but not 36, giving level
    // 1.
    if (!(score >= target * RAID_VICTORY_VALUE)) break;
    level += 1;
  }
  return level;
}

std::uint32_t RaidRules::getRaidWantedLevelRemaining(Player& player) {
  const std::uint32_t level = getRaidWantedLevel(player);
  if (level >= RAID_LEVEL_MAX) return 0;
  const double remaining = RAID_TARGETS[level] * RAID_VICTORY_VALUE - raidScore(player);
  // Rounds up to whole wins: from 26 to 36 is 10 points, so 4 wins.
  return toU32(std::ceil(remaining / RAID_VICTORY_VALUE));
}

std::uint32_t RaidRules::getRaidDifficulty(double playerLevel, double targetLevel) {
  const double ratio = playerLevel / targetLevel;
  if (ratio >= RAID_LEVEL_DIFFICULTIES[0]) return 0;
  if (ratio >= RAID_LEVEL_DIFFICULTIES[1]) return 1;
  return 2;
}

}  // namespace rf
