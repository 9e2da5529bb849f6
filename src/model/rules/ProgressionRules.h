/*
 * Supplies the base values, growth factors and limits that the functions turn into results for a
 * given level. Several lists work as pairs matched by position, such as strategy cards with their
 * unlock levels, so both must be edited together. Levels and amounts are passed as double even
 * where they are whole numbers. The functions read only their arguments and these constants, so
 * callers store the results themselves.
 */
#pragma once
// Prices and pace of the player's growth: upgrades, mastery costs, skill training and its
// roll-back by a clock penalty, equipment prices, strategy and item slots, avatar unlocks,
// ally limits, level-up food and mastery points, store packs and daily quests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class Player;
class Tile;
class UnitCard;

// The outcome of rolling back one skill. newLevel and secondsLeft describe the skill afterwards,
// and penaltyLeft is above 0 only when the skill has dropped to level 0.
struct TrainingPenalty {
  double penaltyLeft = 0;
  double newLevel = 0;
  double secondsLeft = 0;
};

struct ProgressionRules {
  // getUpgradeEffect divides by its own level count of 20, so both numbers must change together.
  static constexpr std::uint32_t UPGRADE_LEVEL_MAX = 20;
  // Added to a multiplier of 1, so a fully upgraded kind doubles; the gold upgrade reaches 2.5 and
  // the unit ones 1.3.
  static constexpr double UPGRADE_EFFECT_MAX = 1;
  static constexpr double UPGRADE_EFFECT_MAX_GOLD = 1.5;
  static constexpr double UPGRADE_EFFECT_MAX_UNIT = 0.3;
  static constexpr double UPGRADE_COST_GOLD = 200;
  static constexpr double UPGRADE_COST_XP = 200;
  static constexpr double UPGRADE_COST_UNIT = 200;
  static constexpr double UPGRADE_COST_RESOURCE = 200;
  static constexpr double UPGRADE_COST_BOOSTER = 200;
  static constexpr double UPGRADE_COST_INCREASE = 1.35;

  // The level at which training stops; its seconds left are reported as 0.
  static constexpr std::uint32_t TRAINING_MAX = 10;
  static inline const std::vector<std::string> TRAINING_TYPES = {"ATK", "HP", "ARMORY", "MASTERY", "FOOD"};
  // In seconds, for the first level; each later one takes 1.4 times as long.
  static constexpr std::uint32_t TRAINING_DURATION = 7200;
  static constexpr double TRAINING_DURATION_INCREASE = 1.4;

  // Comes to 30, the price of a first armory level on a tier 1 unit.
  static constexpr double UNIT_UPGRADE_COST = 200 * 0.15;
  static constexpr double UNIT_UPGRADE_COST_INCREASE = 3;
  // Indexed by the unit's tier less one.
  static inline const std::vector<double> UNIT_UPGRADE_COST_TIER = {1, 10, 30};
  static constexpr std::uint32_t UNIT_DEAD_COST = 1;

  static inline const std::vector<std::string> CARDS_STRATEGY = {"SWAP", "HEAL", "ENRAGE3", "STUN2"};
  // Needs an entry for every card in CARDS_STRATEGY, because the loop that reads it runs over the
  // length of that list.
  static inline const std::vector<double> CARDS_STRATEGY_UNLOCKED_LEVELS = {1, 1, 6, 12};
  static inline const std::vector<std::string> CARDS_STRATEGY_CONSUMABLE = {"HEAL_ALL", "ENRAGE_ALL",
                                                                            "STUN_ALL"};
  static constexpr double CARDS_STRATEGY_BASE = 2;
  static constexpr double CARDS_STRATEGY_LEVEL_INCREASE = 8;
  static constexpr double CARDS_EQUIPPED_BASE = 3;
  static constexpr double CARDS_EQUIPPED_LEVEL_INCREASE = 6;
  // The order is the unlock order, since getUnlockable uses the count of unlocked icons as the
  // index.
  static inline const std::vector<std::string> ICONS_AVATARS = {
      "Avatar_1", "Avatar_2",  "Avatar_3",  "Avatar_4",  "Avatar_5",  "Avatar_6",  "Avatar_7", "Avatar_8",
      "Avatar_9", "Avatar_10", "Avatar_11", "Avatar_12", "Avatar_13", "Avatar_14", "Avatar_15"};

  // The allowance at level 1; FRIENDS_LVL is added for each level after it.
  static constexpr std::uint32_t FRIENDS_MAX = 2;
  static constexpr std::uint32_t FRIENDS_LVL = 1;
  static constexpr double STORE_GOLD = 4000;
  static constexpr double STORE_CARDS = 12;
  static constexpr double STORE_CRYSTALS = 40;
  // The first entry is 1, so the smallest pack is the unscaled amount.
  static inline const std::vector<double> STORE_RATIO = {1, 2.4, 4, 8, 20};
  static inline const std::vector<std::string> QUEST_TYPES_0 = {"WINS"};
  static inline const std::vector<std::string> QUEST_TYPES_1 = {"STRATEGY"};
  static inline const std::vector<std::string> QUEST_TYPES_2 = {"DYING"};
  static inline const std::vector<std::vector<double>> QUEST_TARGETS = {{5, 13, 28}, {3, 8, 17}, {2, 5, 11}};

  static double getUpgradePrice(double lvl, std::string_view type);
  static double getUpgradeEffect(double lvl, std::string_view type);
  static double getUpgradeValue(double lvl, std::string_view type);
  static std::uint32_t getUpgradeLevelMax(std::string_view type);
  static std::uint32_t getMasteryCost(double lvl);
  static double getTrainingDuration(double lvl);
  static double getTrainingEffect(double lvl);
  static double getTrainingRewardMastery(double lvl);
  static double getTrainingRewardFood(double lvl);
  // Both times are in seconds, and a secondsLeft of 0 means the level has not been started.
  static TrainingPenalty getTrainingPenaltyLevel(double lvl, double secondsLeft, double penalty);
  static std::uint32_t getUnitArmoryCost(const UnitCard& unit, std::string_view type);
  static std::vector<std::string> getPlayerUnlockedStrategyCards(double lvl);
  static double getPlayerMaxStrategy(double lvl);
  static double getPlayerMaxItems(double lvl);
  // Returns an empty string once as many icons are unlocked as the list holds.
  static std::string getUnlockable(const std::vector<std::string>& unlockedIcons, std::string_view type);
  static double getFriendsMax(double lvl);
  // Covers the levels from startLvl up to but not including endLvl, as getMasteryIncrease does.
  static double getFoodIncrease(double startLvl, double endLvl);
  static double getMasteryIncrease(double startLvl, double endLvl);
  // A flat rate of 1, whatever the arguments are.
  static double getUnitXpRate(const Player*, std::string_view, const std::vector<Tile*>&) { return 1; }

  // The kinds of quest group r (0 to 2).
  static const std::vector<std::string>& questTypes(int r);
};

}  // namespace rf
