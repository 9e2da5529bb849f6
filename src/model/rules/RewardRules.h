/*
 * Gathers the reward formulas as static functions beside the tables they read, so no RewardRules
 * object is needed. Board value is the common root: tile gold, card prices and chest gold are all
 * derived from it. Changing its base or tier growth therefore shifts all three together.
 */
#pragma once
// What things are worth and what the game pays: board values, tile income, battle XP worth,
// card prices, chest contents and chest prices.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rf {

class Card;
class ChestCard;
class Player;
class Reward;
class Tile;
class UnitCard;

// The result of splitting a card percentage: 165 percent is numCards 1 and extraChance 0.65.
struct TileUnitChance {
  std::uint32_t numCards = 0;
  // A fraction from 0 up to but not including 1, not a percentage.
  double extraChance = 0;
};

struct RewardRules {
  static constexpr double BOARD_RESOURCE_BASE = 200;
  static constexpr double TIER_RESOURCE_INCREASE = 2.25;
  // Indexed by food points and added to a multiplier, so 0.4 means 40 percent more.
  static inline const std::vector<double> TILE_FOOD_RESOURCE_EFFECT = {0, 0.4, 0.7, 1};
  // Also indexed by food points, but in percentage points of card chance.
  static inline const std::vector<double> TILE_FOOD_UNIT_EFFECT = {0, 20, 35, 50};
  static inline const std::vector<double> TILE_MASTERY_REWARD_TIER = {2, 3, 4};
  static constexpr std::uint32_t TILE_FARM_REWARD = 2;
  // Defined as the player base x 0.085 = 8.5 and held as a whole number.
  static constexpr std::uint32_t XP_UNIT_BASE = static_cast<std::uint32_t>(100 * 0.085);
  static constexpr double XP_UNIT_TIER_INCREASE = 3;
  // The FRIEND_TILE values are percentages; callers divide by 100 before scaling gold or XP.
  static constexpr double FRIEND_TILE_BASE = 15;
  static constexpr double FRIEND_TILE_LEVEL = 1;
  static constexpr double FRIEND_TILE_MAX = 50;
  // Weights for reward tiers 0 to 3. They sum to 10000, so 400 stands for 4 percent.
  static inline const std::vector<double> CHEST_CHANCE = {7880, 1620, 400, 100};
  // Repeats set the odds: three of four entries are GOLD, a 75 percent chance.
  static inline const std::vector<std::string> CHEST_REWARDS_TIER0 = {"GOLD", "GOLD", "GOLD", "BOOSTER0"};
  static inline const std::vector<std::string> CHEST_REWARDS_TIER1 = {"GOLD", "GOLD", "BOOSTER1"};
  static inline const std::vector<std::string> CHEST_REWARDS_TIER2 = {"GOLD", "GOLD", "BOOSTER2"};
  static inline const std::vector<std::string> CHEST_REWARDS_TIER3 = {"GOLD", "CONSUMABLE"};
  // Needs one entry for each reward tier, since its size also bounds the reward tier in
  // getChestReward.
  static inline const std::vector<double> CHEST_REWARDS_GOLD_MULTIPLE = {2, 4, 8, 12};
  static constexpr std::uint32_t CHEST_SELL_AP = 20;

  // Leaving out the player drops the upgrade bonus; leaving out the tile drops the halving and the
  // tile bonuses.
  static double getBoardResource_value(double tier, const Player* player = nullptr,
                                       const Tile* tile = nullptr);
  static std::uint32_t getTileResourceReward(const Tile& tile, const Player* player);
  // Takes the player as non-const, unlike the other tile methods, and uses its gold and XP rates.
  static std::shared_ptr<Reward> getTileReward(const Tile& tile, Player& player);
  static double getTileXP(const Tile& tile, const Player* player);
  static TileUnitChance getTileUnitChance(const Tile& tile);
  // 0 for a tile without an ally (callers ask only with one).
  static double getAllyResourceBonus(const Tile& tile);
  static std::uint32_t getTileMasteryReward(const Tile& tile);
  static double getBattleReward(const std::vector<std::shared_ptr<UnitCard>>& units,
                                const Player* player = nullptr);
  static double getUnitRewardXP(const UnitCard& unit);
  static double getCardValue(const UnitCard& card);
  // Here tier scales the worth of the contents, while rewardTier picks the list they come from.
  static std::shared_ptr<Reward> getChestReward(double tier, double rewardTier = -1);
  static std::shared_ptr<ChestCard> getChestCard(double tier, double rewardTier = -1);
  static std::uint32_t getChestAP(double tier);

  static const std::vector<std::string>& chestRewards(double rewardTier);
};

}  // namespace rf
