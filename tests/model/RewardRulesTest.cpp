/*
 * Checks what tiles, battles, unit cards and chests pay out, with the expected numbers written out
 * per tier so that a changed factor or rounding step shows up. The tests build a Tile or a unit,
 * attach an ally, gear or XP, and compare the result of a GAMERULES function. Where chance plays a
 * part, script must queue the random values before the call, in the order in which the rule draws
 * them. The third Tile argument decides the tier: 3, 6 and 9 stand for tiers 1, 2 and 3.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ModelFixture.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/ChestCard.h"
#include "model/Cards/UnitCard.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Social/FriendObject.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

using test::ModelTest;
using test::valueFor;

// googletest builds a new fixture for each test, so upgrades that one test sets on player do not
// reach the next.
class RewardRules : public ModelTest {
 protected:
  Player player;
  void SetUp() override { player.setPlayer(true); }
  static std::shared_ptr<FriendObject> ally(std::int32_t xp) {
    auto f = std::make_shared<FriendObject>();
    f->xp = xp;
    return f;
  }
};

TEST_F(RewardRules, TileGoldByTierObjectivesAndFood) {
  // Food 1, 2 and 3 add 40, 70 and 100 percent of the base, and the full list {1, 2, 3} adds
  // another 100; the shares are summed, not multiplied. Rounding comes last: the tier 3 base is
  // 506.25, and 506.25 x 1.4 = 708.75 gives 709, where a base rounded to 506 first would give 708.
  const double fewer[3][4] = {{100, 140, 170, 200}, {225, 315, 383, 450}, {506, 709, 861, 1013}};
  const double three[3][4] = {{200, 240, 270, 300}, {450, 540, 608, 675}, {1013, 1215, 1367, 1519}};
  for (int tier = 1; tier <= 3; ++tier) {
    for (std::uint32_t food = 0; food <= 3; ++food) {
      Tile a(1, "RESOURCE", 3.0 * tier, 12, true, false, {1}, food);
      Tile b(1, "RESOURCE", 3.0 * tier, 12, true, false, {1, 2, 3}, food);
      EXPECT_EQ(GAMERULES::getTileResourceReward(a, &player), fewer[tier - 1][food]);
      EXPECT_EQ(GAMERULES::getTileResourceReward(b, &player), three[tier - 1][food]);
    }
  }
  EXPECT_EQ(GAMERULES::getBoardResource_value(3), 1013);
  player.upgradeRESOURCE = 20;
  EXPECT_EQ(GAMERULES::getBoardResource_value(1, &player), 400);
}

TEST_F(RewardRules, AnAllyAndACancelledIncomeDropTheFractionAtEachStep) {
  Tile t(1, "RESOURCE", 9, 12, true, false, {1, 2, 3}, 3);
  t.friendObject = ally(0);
  // An ally with no XP adds 15 percent: 1519 x 1.15 = 1746.85 gives 1746, not 1747. Cancelling
  // leaves about three tenths, 523.8, which again loses its fraction.
  EXPECT_EQ(GAMERULES::getTileResourceReward(t, &player), 1746u);
  t.cancelled = true;
  EXPECT_EQ(GAMERULES::getTileResourceReward(t, &player), 523u);
  EXPECT_EQ(GAMERULES::getAllyResourceBonus(t), 15);
  t.friendObject = ally(1e7);
  EXPECT_EQ(GAMERULES::getAllyResourceBonus(t), 50);
}

TEST_F(RewardRules, TribeTileCardChances) {
  Tile bare(1, "UNIT2", 2, 12, true, false, {1});
  auto c = GAMERULES::getTileUnitChance(bare);
  EXPECT_EQ(c.numCards, 0u);
  EXPECT_DOUBLE_EQ(c.extraChance, 0.5);
  Tile rich(1, "UNIT2", 2, 12, true, false, {1, 2, 3}, 3);
  rich.friendObject = ally(1e7);
  c = GAMERULES::getTileUnitChance(rich);
  EXPECT_EQ(c.numCards, 2u);
  EXPECT_EQ(c.extraChance, 0);
  // The percent roll 1..100 against 50: 50 gives a card, 51 does not.
  for (int roll = 49; roll <= 50; ++roll) {
    // valueFor counts from 0, so index 49 of 100 is the roll 50, the last one that wins at a
    // chance of 0.5.
    script({valueFor(roll, 100), 0.3});
    auto r = GAMERULES::getTileReward(bare, player);
    EXPECT_EQ(r->CARDS.size(), roll == 49 ? 1u : 0u) << roll;
  }
  script({0.0, 0.3});
  auto won = GAMERULES::getTileReward(rich, player);
  EXPECT_EQ(won->CARDS.size(), 2u);
  for (const auto& card : won->CARDS) {
    EXPECT_EQ(card->originalTribe, "UNIT2");
    EXPECT_EQ(card->originalTier, 1u);
  }
  EXPECT_EQ(won->TYPE, "UNIT2");
  EXPECT_EQ(won->XP, 0);
}

TEST_F(RewardRules, BaseFarmAndBlankTiles) {
  script({0.3});
  Tile base(0, "BASE", 7, 12, true, false, {1, 2, 3});
  auto r = GAMERULES::getTileReward(base, player);
  EXPECT_EQ(r->GOLD, 507);
  ASSERT_EQ(r->CARDS.size(), 1u);
  EXPECT_EQ(r->CARDS[0]->originalTribe, "ALL");
  Tile farm(5, "FARM", 2, 12, true, false, {1});
  EXPECT_EQ(GAMERULES::getTileReward(farm, player)->GOLD + GAMERULES::getTileReward(farm, player)->XP, 0);
  Tile blank(6, "BLANK2", 4, 12, true, false, {1});
  blank.friendObject = ally(0);
  auto paid = GAMERULES::getTileReward(blank, player);
  EXPECT_EQ(paid->GOLD, 0);
  EXPECT_EQ(paid->XP, 173);
  // With 15 percent on 50, 150 and 450 the exact products are 57.5, 172.5 and 517.5. The first
  // comes out as 57 because 50 x 1.15 in doubles lands just under the half, so a tidier 58 would
  // fail.
  const double tileXp[3] = {57, 173, 518};
  for (int tier = 1; tier <= 3; ++tier) {
    Tile t(6, "FARM", 3.0 * tier, 12, true, false, {1});
    t.friendObject = ally(0);
    EXPECT_EQ(GAMERULES::getTileXP(t, &player), tileXp[tier - 1]);
    t.friendObject = ally(1e7);  // the highest ally bonus, 50
    EXPECT_EQ(GAMERULES::getTileXP(t, &player), 75 * std::pow(3, tier - 1));
  }
}

TEST_F(RewardRules, TheGoldAndXpRatesApplyLast) {
  player.upgradeGOLD = 10;  // 1.5
  Tile t(1, "RESOURCE", 1, 12, true, false, {1});
  EXPECT_EQ(GAMERULES::getTileReward(t, player)->GOLD, 150);
}

TEST_F(RewardRules, BattleWorthOfEnemies) {
  // Tier triples the worth at level 1 (8, 24, 72), but the rows are not multiples of each other
  // further on: level 8 has 15, 46 and 137, since each value is rounded by itself.
  const double worth[3][10] = {{8, 9, 10, 11, 12, 13, 14, 15, 17, 18},
                               {24, 26, 29, 32, 35, 38, 42, 46, 50, 55},
                               {72, 79, 87, 95, 104, 114, 125, 137, 150, 165}};
  for (int tier = 1; tier <= 3; ++tier) {
    for (int level = 1; level <= 10; ++level) {
      auto u = GAMERULES::getUnit("UNIT1", tier);
      u->xp = level > 1 ? LevelManager::getXPtoLevel(level, tier) + 20 : 0;
      EXPECT_EQ(GAMERULES::getUnitRewardXP(*u), worth[tier - 1][level - 1]) << tier << "/" << level;
    }
  }
  auto armed = GAMERULES::getUnit("UNIT1", 2);
  armed->weaponLvl = armed->armorLvl = 3;
  armed->boosterCard = std::make_shared<BoosterCard>();
  armed->boosterCard->tier = 2;
  // The gear lifts the tier 2 unit from 24 to 38, and a battle pays the sum over its enemies.
  EXPECT_EQ(GAMERULES::getBattleReward({armed, GAMERULES::getUnit("UNIT2", 1)}), 38 + 8);
}

TEST_F(RewardRules, CardValues) {
  // A level multiplies the value by 1.3 and a tier by 2.25, rounded once at the end: tier 2, level
  // 6 is 22.5 x 1.3^5 = 83.5, so 84.
  const double values[3][10] = {{10, 13, 17, 22, 29, 37, 48, 63, 82, 106},
                                {23, 29, 38, 49, 64, 84, 109, 141, 184, 239},
                                {51, 66, 86, 111, 145, 188, 244, 318, 413, 537}};
  for (int tier = 1; tier <= 3; ++tier) {
    for (int level = 1; level <= 10; ++level) {
      auto u = GAMERULES::getUnit("UNIT1", tier);
      u->xp = level > 1 ? LevelManager::getXPtoLevel(level, tier) + 20 : 0;
      EXPECT_EQ(GAMERULES::getCardValue(*u), values[tier - 1][level - 1]) << tier << "/" << level;
    }
  }
  auto pro = GAMERULES::getUnit("UNIT1", 1);
  pro->profession = "ROGUE";
  EXPECT_EQ(GAMERULES::getCardValue(*pro), 50);
}

TEST_F(RewardRules, ChestContents) {
  // Gold is 1.3 times the rounded board value (200, 450, 1013), then times 1, 2, 4 or 6 by reward
  // tier. It is not rounded itself: 1013 x 1.3 = 1316.9, hence the comparison with a tolerance.
  const double gold[3][4] = {
      {260, 520, 1040, 1560}, {585, 1170, 2340, 3510}, {1316.9, 2633.8, 5267.6, 7901.4}};
  for (int tier = 1; tier <= 3; ++tier) {
    for (int rt = 0; rt <= 3; ++rt) {
      script({0.0, 0.5});  // the first contents kind: gold
      auto r = GAMERULES::getChestReward(tier, rt);
      EXPECT_NEAR(r->GOLD, gold[tier - 1][rt], 1e-9) << tier << "/" << rt;
      EXPECT_EQ(r->REWARD_TIER, static_cast<std::uint32_t>(rt));
    }
  }
  struct Case {
    int rewardTier;
    int pick, of;
    std::size_t boosters, consumables;
  };
  // Each case picks the last contents kind of its reward tier; the number of kinds to choose from
  // shrinks from 4 to 2 as the tier rises.
  const Case cases[] = {{0, 3, 4, 1, 0}, {1, 2, 3, 2, 0}, {2, 2, 3, 3, 2}, {3, 1, 2, 4, 3}};
  for (const auto& c : cases) {
    script({valueFor(c.pick, c.of), 0.5});
    auto chest = GAMERULES::getChestCard(2, c.rewardTier);
    // The card carries the reward tier, not the 2 passed as the first argument.
    EXPECT_EQ(chest->tier, c.rewardTier);
    EXPECT_EQ(chest->reward->GOLD, 0);
    EXPECT_EQ(chest->reward->CARDS.size(), c.boosters);
    EXPECT_EQ(chest->reward->CONSUMABLES.size(), c.consumables);
    for (const auto& b : chest->reward->CARDS) EXPECT_EQ(b->TYPE, "BOOSTER");
  }
  const std::uint32_t ap[] = {40, 80, 160, 240};
  for (int t = 0; t <= 3; ++t) EXPECT_EQ(GAMERULES::getChestAP(t), ap[t]);
  EXPECT_EQ(GAMERULES::getTileMasteryReward(Tile(1, "MASTERY", 8)), 4u);
}

}  // namespace
}  // namespace rf
