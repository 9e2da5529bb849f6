/*
 * Computes growth values from a level and the constants in the header, without keeping state.
 * Prices and durations compound by multiplying once per level and are rounded only at the end.
 * Slots, allies and level-up rewards are built from whole steps instead. getTrainingPenaltyLevel
 * relies on getTrainingDuration for the length of each level, so a change to that curve also
 * changes how penalties roll skills back.
 */
#include "model/rules/ProgressionRules.h"

#include <cmath>

#include "core/Log.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/NumberText.h"
#include "model/rules/GAMERULES.h"
#include "model/rules/TableIndex.h"

namespace rf {

namespace {

// Keep equal to UPGRADE_LEVEL_MAX, so that the last level reaches the full effect.
constexpr double UPGRADE_LEVELS = 20;
constexpr double PERCENT = 100;
constexpr double TRAINING_EFFECT_PER_LEVEL = 0.01;
constexpr double TRAINING_REWARD_STEP = 3;
constexpr double MASTERY_RETURN_BASE = 2;
constexpr double MASTERY_RETURN_STEP = 2;
constexpr double FOOD_RETURN_BASE = 1;
constexpr std::uint32_t ARMORY_COST_ROUNDING_ABOVE = 9999;
constexpr std::uint32_t ARMORY_COST_ROUNDING = 1000;
constexpr double STRATEGY_SLOTS = 3;
constexpr double FOOD_INCREASE_RATE = 9;
constexpr double MASTERY_INCREASE_RATE = 6;

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The unit test comes first and matches anywhere in the text, so a longer type that contains the
// unit kind also gets the unit maximum.
double effectMax(std::string_view type) {
  if (contains(type, kind::UNIT)) return GAMERULES::UPGRADE_EFFECT_MAX_UNIT;
  if (type == kind::UPGRADE_GOLD) return GAMERULES::UPGRADE_EFFECT_MAX_GOLD;
  return GAMERULES::UPGRADE_EFFECT_MAX;
}

}  // namespace

double ProgressionRules::getUpgradePrice(double lvl, std::string_view) {
  double price = UPGRADE_COST_GOLD;  // every kind starts at the same price
  // Level 1 pays the base and level 2 costs 270. Rounding waits until the end: level 4 costs 492,
  // while rounding at each step would give 493.
  for (double l = 2; l <= lvl; ++l) price = price * UPGRADE_COST_INCREASE;
  return roundHalfUp(price);
}

// Returns a multiplier, rounded to a whole percent. Level 0 gives 1, and level 10 of the gold
// upgrade gives 1 + 0.5 * 1.5 = 1.75.
double ProgressionRules::getUpgradeEffect(double lvl, std::string_view type) {
  const double m = lvl / UPGRADE_LEVELS;
  double e = m * effectMax(type);
  e = roundHalfUp(e * PERCENT) / PERCENT;
  return 1 + e;
}

// The gain of a single level in whole percent, the same at every level: a maximum of 1 spread over
// 20 levels gives 5.
double ProgressionRules::getUpgradeValue(double, std::string_view type) {
  return roundHalfUp(effectMax(type) / UPGRADE_LEVELS * PERCENT);
}

std::uint32_t ProgressionRules::getUpgradeLevelMax(std::string_view) { return UPGRADE_LEVEL_MAX; }

std::uint32_t ProgressionRules::getMasteryCost(double lvl) { return toU32(lvl + 1); }

// Seconds needed to train from lvl to the next level: 7200 at level 0, 10080 at level 1, 14112 at
// level 2.
double ProgressionRules::getTrainingDuration(double lvl) {
  double d = TRAINING_DURATION;
  for (double l = 1; l <= lvl; ++l) d = d * TRAINING_DURATION_INCREASE;
  return roundHalfUp(d);
}

double ProgressionRules::getTrainingEffect(double lvl) { return 1 + lvl * TRAINING_EFFECT_PER_LEVEL; }

// Rises by 2 at every third level: levels 0 to 2 return 2, levels 3 to 5 return 4.
double ProgressionRules::getTrainingRewardMastery(double lvl) {
  const double value = MASTERY_RETURN_BASE + MASTERY_RETURN_STEP * std::floor(lvl / TRAINING_REWARD_STEP);
  log::debug("mastery return: " + numberText(value));
  return value;
}

// Same three-level step as mastery, but 1 at levels 0 to 2 and 2 at levels 3 to 5.
double ProgressionRules::getTrainingRewardFood(double lvl) {
  const double value = FOOD_RETURN_BASE + std::floor(lvl / TRAINING_REWARD_STEP);
  log::debug("training return: " + numberText(value));
  return value;
}

// Rolls one skill back by penalty seconds. A stored 0 seconds left means the level was not
// begun, so it carries no progress; a stale value outside the level's duration counts as none
// or all of it. The walk down never ends above the level it started from, and a total that
// reaches the top level stays there.
TrainingPenalty ProgressionRules::getTrainingPenaltyLevel(double lvl, double secondsLeft, double penalty) {
  const double top = TRAINING_MAX;
  const double duration = getTrainingDuration(lvl);
  double progress = 0;
  if (secondsLeft != 0 && lvl < top) {
    progress = duration - secondsLeft;
    if (progress < 0) progress = 0;
    if (progress > duration) progress = duration;
  }
  double total = progress;
  for (double l = 0; l < lvl; ++l) total += getTrainingDuration(l);

  if (progress <= penalty) {
    penalty = penalty - progress;
    progress = 0;
  } else {
    // The current level's progress absorbs the whole penalty and the level is kept. At level 0
    // with 3000 seconds left, a penalty of 1000 cuts the progress from 4200 to 3200 and leaves
    // 4000 seconds.
    progress = progress - penalty;
    penalty = 0;
  }

  TrainingPenalty out;
  if (penalty > 0) {
    if (total <= penalty) {
      out.penaltyLeft = penalty;
      out.newLevel = 0;
      progress = 0;
    } else {
      total = total - penalty;
      double level = 0;
      while (total > 0 && level < top) {
        // A total that ends exactly on a level's end has reached the next level: leaving it
        // as a full level with 0 seconds left would read back as "not begun".
        const double d = getTrainingDuration(level);
        if (total >= d) {
          total -= d;
          level += 1;
        } else {
          break;
        }
      }
      out.newLevel = level;
      progress = level < top ? total : 0;
    }
  } else {
    out.newLevel = lvl;
  }
  // The top level has nothing further to train, so it reports 0 seconds.
  out.secondsLeft = out.newLevel < top ? getTrainingDuration(out.newLevel) - progress : 0;
  return out;
}

// Starts at 30, 300 or 900 for tiers 1 to 3 and triples for each level already reached. Any type
// other than weapon is priced by the armor level.
std::uint32_t ProgressionRules::getUnitArmoryCost(const UnitCard& unit, std::string_view type) {
  std::uint32_t cost = toU32(UNIT_UPGRADE_COST * tableAt(UNIT_UPGRADE_COST_TIER, unit.tier - 1));
  const std::uint32_t reached = type == kind::WEAPON ? unit.weaponLvl : unit.armorLvl;
  for (std::uint32_t i = 0; i < reached; ++i) cost = toU32(cost * UNIT_UPGRADE_COST_INCREASE);
  // Integer division drops the remainder, so 24300 becomes 24000. Costs up to 9999 stay exact.
  if (cost > ARMORY_COST_ROUNDING_ABOVE) cost = cost / ARMORY_COST_ROUNDING * ARMORY_COST_ROUNDING;
  return cost;
}

std::vector<std::string> ProgressionRules::getPlayerUnlockedStrategyCards(double lvl) {
  std::vector<std::string> open;
  for (std::size_t i = 0; i < CARDS_STRATEGY.size(); ++i) {
    // Cards and levels are matched by position. Level 6 opens SWAP, HEAL and ENRAGE3.
    if (CARDS_STRATEGY_UNLOCKED_LEVELS[i] <= lvl) open.push_back(CARDS_STRATEGY[i]);
  }
  return open;
}

double ProgressionRules::getPlayerMaxStrategy(double) { return STRATEGY_SLOTS; }

// Starts with 3 slots and adds one at every sixth level: 3 at level 5, 4 at level 6, 5 at level
// 12.
double ProgressionRules::getPlayerMaxItems(double lvl) {
  double slots = CARDS_EQUIPPED_BASE;
  for (double l = 1; l <= lvl; ++l) {
    if (std::fmod(l, CARDS_EQUIPPED_LEVEL_INCREASE) == 0) slots += 1;
  }
  return slots;
}

std::string ProgressionRules::getUnlockable(const std::vector<std::string>& unlockedIcons, std::string_view) {
  // Callers ask only while some avatar is still locked; past the end there is none to give.
  if (unlockedIcons.size() >= ICONS_AVATARS.size()) return "";
  // Goes by the number of unlocked icons, not by which ones they are, so avatars must be unlocked
  // in list order. Three unlocked give Avatar_4.
  return ICONS_AVATARS[unlockedIcons.size()];
}

// Two allies at level 1, then one more for each level.
double ProgressionRules::getFriendsMax(double lvl) {
  double most = FRIENDS_MAX;
  for (double l = 2; l <= lvl; ++l) most += FRIENDS_LVL;
  return most;
}

// Adds up the food for each level passed, with endLvl excluded. Going from 8 to 10 gives 1 + 2 =
// 3, and equal levels give 0.
double ProgressionRules::getFoodIncrease(double startLvl, double endLvl) {
  double sum = 0;
  for (double j = startLvl; j < endLvl; ++j) sum += std::floor(j / FOOD_INCREASE_RATE) + 1;
  return sum;
}

double ProgressionRules::getMasteryIncrease(double startLvl, double endLvl) {
  // Starts at 1, unlike the food sum, so going from level 5 to 7 gives 1 + 1 + 2 = 4.
  double sum = 1;
  for (double j = startLvl; j < endLvl; ++j) sum += std::floor(j / MASTERY_INCREASE_RATE) + 1;
  return sum;
}

const std::vector<std::string>& ProgressionRules::questTypes(int r) {
  static const std::vector<const std::vector<std::string>*> groups = {&QUEST_TYPES_0, &QUEST_TYPES_1,
                                                                      &QUEST_TYPES_2};
  return *tableAt(groups, r);
}

}  // namespace rf
