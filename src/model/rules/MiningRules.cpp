/*
 * Decides whether a dig succeeds and what it pays. getMiningReward settles a prize tier first,
 * picks the kind of prize from that tier's list, then scales the amount by the same tier. Gold
 * also grows with the player's level through getMiningGold.
 */
#include "model/rules/MiningRules.h"

#include <cmath>

#include "model/Kinds.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"
#include "model/rules/TableIndex.h"

namespace rf {

namespace {
constexpr double CHANCE_SCALE = 10000;
constexpr double SKILL_SCALE = 20;
constexpr double GOLD_SHARE_OF_BOARD_BASE = 0.0075;
constexpr double GOLD_LEVEL_INCREASE = 1.12;
}  // namespace

double MiningRules::getMiningChance(double) {
  const double d = SKILL_SCALE / (GAMERULES::LEVEL_MINING_MAX - 1) * MINING_CHANCE_RATIO;
  return MINING_CHANCE * d + MINING_CHANCE;
}

// The draw is a whole number on a scale of 10000 and an equal draw still wins, so a chance of 300
// succeeds on 0 to 300.
bool MiningRules::tryMining(double skillLevel) {
  const double r = GAMERULES::random();
  const double draw = std::floor(r * CHANCE_SCALE);
  return getMiningChance(skillLevel) >= draw;
}

// Holds pointers to the static lists, so the returned reference stays valid after the call.
const std::vector<std::string>& MiningRules::miningRewards(double tier) {
  static const std::vector<const std::vector<std::string>*> lists = {&miningRewardsTier0, &miningRewardsTier1,
                                                                     &miningRewardsTier2, &miningRewardsTier3,
                                                                     &miningRewardsTier4};
  return *tableAt(lists, tier);
}

std::shared_ptr<Reward> MiningRules::getMiningReward(const Player& player, double tier, bool xpReward) {
  double t = tier != -1 ? tier : GAMERULES::getTier(CHANCE_MINING_REWARD);
  // Converted to a table position once, so the prize list, the multipliers and REWARD_TIER all
  // refer to the same tier.
  t = static_cast<double>(tableIndex(t, CHANCE_MINING_REWARD.size()));
  const auto& kinds = miningRewards(t);
  const int at = GAMERULES::pick(static_cast<int>(kinds.size()));
  std::string prize = kinds[static_cast<std::size_t>(at)];
  // Swapped after the pick, so asking for XP does not change the draws; an AP prize stays AP.
  if (prize == kind::GOLD && xpReward) prize = kind::XP;

  double gold = 0, xp = 0, ap = 0;
  if (prize == kind::GOLD) gold = roundHalfUp(getMiningGold(player.xp) * tableAt(miningRewardsGold, t));
  // XP shares the gold multipliers: tier 2 pays 30 * 5 = 150.
  if (prize == kind::XP) xp = roundHalfUp(UNIT_MINING_XP_REWARD * tableAt(miningRewardsGold, t));
  if (prize == kind::AP) ap = tableAt(miningRewardsAP, t);
  auto reward = std::make_shared<Reward>(gold, xp, ap, 0, 0, 0, std::nullopt, prize);
  reward->REWARD_TIER = toU32(t);
  return reward;
}

double MiningRules::getMiningGold(double xp) {
  const double level = LevelManager::getLevel(kind::CURVE_PLAYER, xp).lvl;
  double g = GOLD_SHARE_OF_BOARD_BASE * GAMERULES::BOARD_RESOURCE_BASE;
  for (double l = 2; l <= level; ++l) g = g * GOLD_LEVEL_INCREASE;
  return roundHalfUp(g);
}

double MiningRules::getMiningIncrease() { return roundHalfUp(MINING_INCREASE); }

}  // namespace rf
