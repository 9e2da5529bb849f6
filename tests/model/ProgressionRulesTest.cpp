/*
 * Pins the progression formulas of GAMERULES: prices, effects, training times, the training
 * penalty, equipment costs and level unlocks. Runs of levels are compared with literal numbers, so
 * a change in rounding shows at the exact level. The training penalty gets two tests: a table of
 * chosen cases, and a sweep that compares the seconds trained before and after the call. No
 * fixture is used.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "model/Cards/UnitCard.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

TEST(Progression, UpgradePricesAndEffects) {
  // The prices follow 200 * 1.35^(level - 1), rounded: level 3 is 364.5, so 365. Level 1 is the
  // first one priced, hence the index lvl - 1, and the five kinds tried share one list.
  const double prices[] = {200,  270,  365,  492,  664,   897,   1211,  1634,  2206,  2979,
                           4021, 5429, 7329, 9894, 13357, 18032, 24343, 32863, 44365, 59892};
  for (int lvl = 1; lvl <= 20; ++lvl) {
    for (const char* kind : {"XP", "GOLD", "UNIT1", "RESOURCE", "BOOSTER"}) {
      EXPECT_EQ(GAMERULES::getUpgradePrice(lvl, kind), prices[lvl - 1]) << lvl << kind;
    }
  }
  // Steps of 0.015 kept to hundredths, with index 0 for no upgrade. Halves go either way: level 1
  // (1.015) gives 1.02 but level 15 (1.225) gives 1.22, so a change of formula or rounding can
  // break single levels.
  const double unit[] = {1,    1.02, 1.03, 1.05, 1.06, 1.08, 1.09, 1.11, 1.12, 1.14, 1.15,
                         1.17, 1.18, 1.2,  1.21, 1.22, 1.24, 1.26, 1.27, 1.28, 1.3};
  const double gold[] = {1,    1.08, 1.15, 1.22, 1.3,  1.38, 1.45, 1.52, 1.6,  1.68, 1.75,
                         1.83, 1.9,  1.98, 2.05, 2.13, 2.2,  2.27, 2.35, 2.42, 2.5};
  for (int lvl = 0; lvl <= 20; ++lvl) {
    EXPECT_DOUBLE_EQ(GAMERULES::getUpgradeEffect(lvl, "UNIT2"), unit[lvl]) << lvl;
    EXPECT_DOUBLE_EQ(GAMERULES::getUpgradeEffect(lvl, "UPGRADE_GOLD"), gold[lvl]) << lvl;
    // The gold upgrade itself asks with "GOLD", which is the general 0.05 a level.
    EXPECT_DOUBLE_EQ(GAMERULES::getUpgradeEffect(lvl, "GOLD"), 1 + lvl * 0.05) << lvl;
  }
  // The value is the effect as a per cent gain: 1.08 gives 8, 1.02 gives 2 and 1.05 gives 5.
  EXPECT_EQ(GAMERULES::getUpgradeValue(1, "UPGRADE_GOLD"), 8);
  EXPECT_EQ(GAMERULES::getUpgradeValue(1, "UPGRADE_UNIT3"), 2);
  EXPECT_EQ(GAMERULES::getUpgradeValue(1, "UPGRADE_XP"), 5);
  EXPECT_EQ(GAMERULES::getUpgradeLevelMax("BOOSTER"), 20u);
}

TEST(Progression, TrainingDurationsRewardsAndEffects) {
  // 7200 seconds growing by a factor of 1.4 a level, rounded: level 3 is 19756.8, so 19757.
  const double durations[] = {7200, 10080, 14112, 19757, 27660, 38723, 54213, 75898, 106257, 148760, 208263};
  for (int lvl = 0; lvl <= 10; ++lvl) EXPECT_EQ(GAMERULES::getTrainingDuration(lvl), durations[lvl]) << lvl;
  const double mastery[] = {2, 2, 2, 4, 4, 4, 6, 6, 6, 8};
  const double food[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
  for (int lvl = 0; lvl <= 9; ++lvl) {
    EXPECT_EQ(GAMERULES::getTrainingRewardMastery(lvl), mastery[lvl]);
    EXPECT_EQ(GAMERULES::getTrainingRewardFood(lvl), food[lvl]);
  }
  EXPECT_DOUBLE_EQ(GAMERULES::getTrainingEffect(7), 1.07);
  EXPECT_EQ(GAMERULES::getMasteryCost(0), 1u);
  EXPECT_EQ(GAMERULES::getMasteryCost(7), 8u);
}

TEST(Progression, TrainingPenaltyRollsBackWithoutGiftsOrWipes) {
  struct Case {
    const char* what;
    double lvl, secondsLeft, penalty;
    double newLevel, left, penaltyLeft;
  };
  // Levels 0 to 2 last 7200, 10080 and 14112 seconds. Level 1 with 5000 left has 5080 trained, so
  // a penalty of 3000 leaves 8000 to go. Level 2 with the full 14112 left has no progress to take,
  // so a penalty of 5000 comes off the end of level 1 and leaves 5000 to go there.
  const Case cases[] = {
      {"into the level below", 2, 14112, 5000, 1, 5000, 0},
      {"within the level", 1, 5000, 3000, 1, 8000, 0},
      {"more than everything", 1, 10080, 20000, 0, 7200, 20000},
      {"through the level's own progress", 2, 4112, 15000, 2, 9112, 0},
      // A stored 0 means not begun: no progress is counted, so nothing is gifted.
      {"not begun, no penalty", 2, 0, 0, 2, 14112, 0},
      {"not begun, small penalty", 2, 0, 5000, 1, 5000, 0},
      // The top level keeps what the penalty does not reach.
      {"top level, small penalty", 10, 0, 1000, 9, 1000, 0},
      {"top level, no penalty", 10, 0, 0, 10, 0, 0},
      // A walk ending exactly on a level's end has reached that level with nothing trained.
      {"exact boundary", 2, 14112, 10080, 1, 10080, 0},
      // A stale value above the level's duration counts as no progress, not as negative.
      {"stale seconds", 1, 99999, 1000, 0, 1000, 0},
  };
  for (const auto& c : cases) {
    const TrainingPenalty p = GAMERULES::getTrainingPenaltyLevel(c.lvl, c.secondsLeft, c.penalty);
    EXPECT_EQ(p.newLevel, c.newLevel) << c.what;
    EXPECT_EQ(p.secondsLeft, c.left) << c.what;
    EXPECT_EQ(p.penaltyLeft, c.penaltyLeft) << c.what;
    EXPECT_LE(p.newLevel, c.lvl) << c.what;
  }
}

TEST(Progression, TrainingPenaltyNeverLeavesMoreTrainingThanBefore) {
  // Total seconds trained: the full durations of the levels below plus the progress in this one. 0
  // seconds left means not begun, and level 10 has nothing to train, so neither adds progress.
  // Level 1 with 8000 left is 7200 + 2080 = 9280.
  auto trained = [](double lvl, double secondsLeft) {
    double total = 0;
    for (double l = 0; l < lvl; ++l) total += GAMERULES::getTrainingDuration(l);
    if (lvl < 10 && secondsLeft != 0) total += GAMERULES::getTrainingDuration(lvl) - secondsLeft;
    return total;
  };
  for (double lvl = 0; lvl <= 10; ++lvl) {
    // The share is what remains to train: 1.0 is an untouched level, and 0.0 gives the stored 0
    // that means not begun.
    for (double share : {0.0, 0.25, 0.5, 1.0}) {
      const double left = lvl < 10 ? std::floor(GAMERULES::getTrainingDuration(lvl) * share) : 0;
      for (double penalty : {0.0, 1.0, 3600.0, 50000.0, 1e6}) {
        const TrainingPenalty p = GAMERULES::getTrainingPenaltyLevel(lvl, left, penalty);
        const double before = trained(lvl, left);
        const double after = trained(p.newLevel, p.secondsLeft);
        EXPECT_LE(after, before) << lvl << " " << left << " " << penalty;
        // When no penalty is left over, the loss must not exceed the penalty that was asked for.
        if (p.penaltyLeft == 0) {
          EXPECT_GE(after, before - penalty) << lvl << " " << left << " " << penalty;
        }
      }
    }
  }
}

TEST(Progression, EquipmentPrices) {
  const std::uint32_t prices[3][3] = {{30, 90, 270}, {300, 900, 2700}, {900, 2700, 8100}};
  for (int tier = 1; tier <= 3; ++tier) {
    for (std::uint32_t lvl = 0; lvl <= 2; ++lvl) {
      UnitCard u;
      u.tier = tier;
      u.armorLvl = lvl;
      // Opposite levels make a mix-up of the two fields show: tier 1 with armor 0 and weapon 2
      // costs 30 and 270.
      u.weaponLvl = 2 - lvl;
      EXPECT_EQ(GAMERULES::getUnitArmoryCost(u, "armor"), prices[tier - 1][lvl]);
      EXPECT_EQ(GAMERULES::getUnitArmoryCost(u, "weapon"), prices[tier - 1][2 - lvl]);
    }
  }
  UnitCard top;
  top.tier = 3;
  top.weaponLvl = 3;
  EXPECT_EQ(GAMERULES::getUnitArmoryCost(top, "weapon"), 24000u);  // 24300 cut to thousands
}

TEST(Progression, SlotsUnlocksAndLevelUpPoints) {
  // Several pairs stand on both sides of a step: item slots go from 3 to 4 at level 6, and the
  // food gain from 1 to 2 on reaching level 10. An empty string from getUnlockable means nothing
  // is left to unlock.
  EXPECT_EQ(GAMERULES::getPlayerUnlockedStrategyCards(5).size(), 2u);
  EXPECT_EQ(GAMERULES::getPlayerUnlockedStrategyCards(6).back(), "ENRAGE3");
  EXPECT_EQ(GAMERULES::getPlayerUnlockedStrategyCards(12).size(), 4u);
  EXPECT_EQ(GAMERULES::getPlayerMaxStrategy(40), 3);
  EXPECT_EQ(GAMERULES::getPlayerMaxItems(5), 3);
  EXPECT_EQ(GAMERULES::getPlayerMaxItems(6), 4);
  EXPECT_EQ(GAMERULES::getPlayerMaxItems(12), 5);
  EXPECT_EQ(GAMERULES::getFriendsMax(1), 2);
  EXPECT_EQ(GAMERULES::getFriendsMax(10), 11);
  EXPECT_EQ(GAMERULES::getFoodIncrease(9, 10), 2);
  EXPECT_EQ(GAMERULES::getFoodIncrease(8, 9), 1);
  EXPECT_EQ(GAMERULES::getMasteryIncrease(6, 7), 3);
  EXPECT_EQ(GAMERULES::getMasteryIncrease(5, 6), 2);
  EXPECT_EQ(GAMERULES::getUnlockable({"Avatar_1", "Avatar_2", "Avatar_3"}, "AVATAR"), "Avatar_4");
  EXPECT_EQ(GAMERULES::getUnlockable(GAMERULES::ICONS_AVATARS, "AVATAR"), "");
  EXPECT_EQ(GAMERULES::getUnitXpRate(nullptr, "UNIT1", {}), 1);
}

}  // namespace
}  // namespace rf
