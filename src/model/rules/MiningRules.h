/*
 * Describes five prize tiers, numbered 0 to 4, across parallel tables. CHANCE_MINING_REWARD picks
 * the tier, the matching list names the possible prizes, and the gold and AP tables size them.
 * Adding a tier means extending every one of these tables and the list in miningRewards.
 */
#pragma once
// The mining mini-game's dig chance, prize draw and amounts, skill gain and score achievements.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rf {

class Player;
class Reward;

struct MiningRules {
  static constexpr double MINING_CHANCE = 208;
  static constexpr double MINING_CHANCE_RATIO = 0.63;
  static constexpr double MINING_INCREASE = 100;
  static constexpr double MINING_SUCCESS_INCREASE = 1;
  // Sums to 10000, so tier 0 comes up in 80 percent of draws and tier 4 in 1 percent.
  static inline const std::vector<double> CHANCE_MINING_REWARD = {8000, 1200, 500, 200, 100};
  static inline const std::vector<std::string> miningRewardsTier0 = {"GOLD"};
  static inline const std::vector<std::string> miningRewardsTier1 = {"GOLD"};
  static inline const std::vector<std::string> miningRewardsTier2 = {"GOLD"};
  static inline const std::vector<std::string> miningRewardsTier3 = {"GOLD", "AP"};
  static inline const std::vector<std::string> miningRewardsTier4 = {"GOLD", "AP"};
  static inline const std::vector<double> miningRewardsGold = {1, 1.5, 5, 10, 22};
  // The zeros are not paid out, because the lists of tiers 0 to 2 contain no AP.
  static inline const std::vector<double> miningRewardsAP = {0, 0, 0, 15, 35};
  static constexpr double UNIT_MINING_XP_REWARD = 100 * 0.3;
  static constexpr std::uint32_t MINIGAME_ACH_TARGETS = 6;
  static constexpr std::uint32_t MINIGAME_ACH_BASE = 80;
  static constexpr std::uint32_t MINIGAME_ACH_INCREASE = 20;
  static constexpr std::uint32_t MINIGAME_ACH_REWARD = 4;

  static double getMiningChance(double skillLevel);
  static bool tryMining(double skillLevel);
  // A tier of -1 draws the tier; xpReward turns a gold prize into XP.
  static std::shared_ptr<Reward> getMiningReward(const Player& player, double tier = -1,
                                                 bool xpReward = false);
  static double getMiningGold(double xp);
  static double getMiningIncrease();

  static const std::vector<std::string>& miningRewards(double tier);
};

}  // namespace rf
