#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

using test::ModelTest;
using test::valueFor;

class EnemyRules : public ModelTest {
 protected:
  // No boosters, no professions drawn from the lists' ends, the first equipment entry.
  void quiet() { script({0.999}); }
};

std::vector<double> levels(const std::vector<std::shared_ptr<UnitCard>>& units) {
  std::vector<double> out;
  out.reserve(units.size());
  for (const auto& u : units) out.push_back(u->getLevel());
  return out;
}

TEST_F(EnemyRules, BaseLevelsByPosition) {
  quiet();
  const auto units = GAMERULES::getEnemyUnits(1, 1, 1, 0);
  ASSERT_EQ(units.size(), 10u);
  EXPECT_EQ(levels(units), (std::vector<double>{4, 1, 2, 1, 2, 4, 2, 1, 2, 1}));
  for (const auto& u : units) EXPECT_EQ(u->profession, "Z_DEFAULT");
}

TEST_F(EnemyRules, LevelsAndEquipmentAreCappedAfterTheTierAndObjectiveExtras) {
  quiet();  // equipment picks the last entry: 3
  const auto units = GAMERULES::getEnemyUnits(3, 3, 1, 7, 2);
  EXPECT_EQ(units[0]->getLevel(), 10);  // 7 + 2 + 2
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(units[i]->weaponLvl, 3u) << i;
    EXPECT_EQ(units[i]->armorLvl, 3u) << i;
    EXPECT_EQ(units[i]->tier, 3);
    EXPECT_EQ(units[i]->unitType, "UNIT3");
  }
  for (std::size_t i : {3u, 6u, 9u}) EXPECT_NE(units[i]->profession, "Z_DEFAULT") << i;
}

TEST_F(EnemyRules, ATutorialBattleHasOnlyObjectiveLevelsButStillDrawsBoosters) {
  script({0.0});  // every booster roll would succeed
  const std::size_t before = random.drawn();
  const auto units = GAMERULES::getEnemyUnits(1, 1, 1, 0, 2, true);
  EXPECT_EQ(levels(units), (std::vector<double>{2, 1, 2, 1, 2, 1, 2, 1, 2, 1}));
  for (const auto& u : units) {
    EXPECT_FALSE(u->boosterCard);
    EXPECT_EQ(u->weaponLvl + u->armorLvl, 0u);
  }
  // extra slot, then per viking the booster roll and a gender and a name
  EXPECT_EQ(random.drawn() - before, 1u + 10 * 3);
}

TEST_F(EnemyRules, ThePositionNineVikingTakesTheSlotDrawnFirst) {
  script({valueFor(2, 3), 0.999});
  EXPECT_EQ(GAMERULES::getEnemyUnits(1, 1, 1, 2)[9]->unitType, "UNIT2");
  script({valueFor(0, 3), 0.999});
  EXPECT_EQ(GAMERULES::getEnemyUnits(1, 1, 1, 2)[9]->unitType, "UNIT1");
}

TEST_F(EnemyRules, BoosterChancesInForce) {
  const double table[3][3] = {{35, 53, 70}, {70, 105, 140}, {140, 210, 280}};
  for (int tier = 1; tier <= 3; ++tier) {
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(GAMERULES::enemyBoosterChance(tier, d), table[tier - 1][d - 1]);
  }
  EXPECT_EQ(GAMERULES::enemyBoosterChance(1, 7), 0);
}

TEST_F(EnemyRules, CaptainsGrowWithBoardAndStepWithinTheirCaps) {
  struct Row {
    double board, step;
    std::uint32_t upgrade, training, mastery;
  };
  const Row rows[] = {{1, 0, 2, 1, 2}, {1, 4, 6, 5, 4},   {2, 1, 6, 4, 3},  {2, 4, 12, 10, 7},
                      {3, 0, 6, 3, 4}, {3, 3, 15, 10, 7}, {3, 4, 18, 10, 8}};
  for (const auto& r : rows) {
    auto hero = GAMERULES::getCaptain(r.board, r.step, "UNIT2");
    SCOPED_TRACE(std::to_string(r.board) + "/" + std::to_string(r.step));
    EXPECT_EQ(hero->upgradeUNIT2, r.upgrade);
    EXPECT_EQ(hero->upgradeBOOSTER, r.upgrade);
    EXPECT_EQ(hero->upgradeUNIT1, 0u);
    EXPECT_EQ(hero->trainingATK, r.training);
    EXPECT_EQ(hero->trainingHP, r.training);
    EXPECT_EQ(hero->trainingARMORY, r.training);
    EXPECT_EQ(hero->masteryUNIT2_MORALE, r.mastery);
    EXPECT_EQ(hero->masteryUNIT2_PROFESSION, r.mastery);
    EXPECT_TRUE(hero->tileBoosters.empty());
  }
}

TEST_F(EnemyRules, CaptainRewards) {
  const double gold[3][5] = {
      {400, 520, 640, 760, 880}, {900, 1170, 1440, 1710, 1980}, {2026, 2634, 3242, 3849, 4457}};
  const double xp[3][5] = {
      {400, 520, 640, 760, 880}, {1200, 1560, 1920, 2280, 2640}, {3600, 4680, 5760, 6840, 7920}};
  for (int b = 1; b <= 3; ++b) {
    for (int s = 0; s <= 4; ++s) {
      auto r = GAMERULES::getCaptainReward(b, s);
      EXPECT_EQ(r->GOLD, gold[b - 1][s]) << b << "/" << s;
      EXPECT_EQ(r->XP, xp[b - 1][s]) << b << "/" << s;
      EXPECT_TRUE(r->CARDS.empty());
    }
  }
}

}  // namespace
}  // namespace rf
