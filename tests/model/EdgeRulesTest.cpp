#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ModelFixture.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

using test::ModelTest;
using test::valueFor;

class EdgeRules : public ModelTest {};

TEST_F(EdgeRules, MiningOddsAreTheSameAtEverySkillLevel) {
  EXPECT_DOUBLE_EQ(GAMERULES::getMiningChance(1), 345.93684210526317);
  for (double skill : {1.0, 20.0}) {
    script({valueFor(345, 10000)});
    EXPECT_TRUE(GAMERULES::tryMining(skill));
    script({valueFor(346, 10000)});
    EXPECT_FALSE(GAMERULES::tryMining(skill));
  }
  EXPECT_EQ(GAMERULES::getMiningIncrease(), 100);
}

TEST_F(EdgeRules, MiningPrizes) {
  Player p;
  p.setPlayer(true);
  // tier 4 in the viking mode: XP or invasion points, half of the time each
  script({valueFor(0, 2)});
  auto xp = GAMERULES::getMiningReward(p, 4, true);
  EXPECT_EQ(xp->TYPE, "XP");
  EXPECT_EQ(xp->XP, 660);
  script({valueFor(1, 2)});
  auto ap = GAMERULES::getMiningReward(p, 4, true);
  EXPECT_EQ(ap->TYPE, "AP");
  EXPECT_EQ(ap->AP, 35u);
  EXPECT_EQ(ap->REWARD_TIER, 4u);
  // tier 0 is always gold, with the one-entry pick still drawn
  script({0.99});
  const std::size_t before = random.drawn();
  auto gold = GAMERULES::getMiningReward(p, 0);
  EXPECT_EQ(random.drawn() - before, 1u);
  EXPECT_EQ(gold->TYPE, "GOLD");
  EXPECT_EQ(gold->GOLD, 2);
  const double xpByTier[] = {30, 45, 150, 300, 660};
  for (int t = 0; t <= 4; ++t) {
    script({0.0});
    EXPECT_EQ(GAMERULES::getMiningReward(p, t, true)->XP, xpByTier[t]);
  }
}

TEST_F(EdgeRules, MiningGoldByPlayerLevel) {
  struct Case {
    double xp, gold;
  };
  // levels 1, 5, 6, 8, 9, 10, 20, 30, 40, 50
  const Case cases[] = {{0, 2},     {1700, 2},   {2800, 3},    {6000, 3},     {7900, 4},
                        {10200, 4}, {52500, 13}, {133900, 40}, {259000, 125}, {430900, 387}};
  for (const auto& c : cases) EXPECT_EQ(GAMERULES::getMiningGold(c.xp), c.gold) << c.xp;
}

TEST_F(EdgeRules, InvasionRollsByHostileBorders) {
  for (int borders = 0; borders <= 5; ++borders) {
    const int chance = borders * 30;
    if (chance > 0) {
      script({valueFor(chance - 1, 1000)});
      EXPECT_TRUE(GAMERULES::tryInvasion(borders)) << borders;
    }
    script({valueFor(chance, 1000)});
    EXPECT_FALSE(GAMERULES::tryInvasion(borders)) << borders;
  }
  script({0.0});
  EXPECT_FALSE(GAMERULES::tryInvasion(6));  // no table entry: the tile stays
  EXPECT_FALSE(GAMERULES::tryInvasion(-1));
}

TEST_F(EdgeRules, AlbumStatus) {
  struct Case {
    const char* type;
    std::uint32_t count, old;
    AlbumStatus expected;
  };
  const Case cases[] = {
      {"Z_DEFAULT", 25, 10, {0, 22, 2, 1, 25, 2}},
      {"ALL", 3, 1, {0, 1, 3, 2, 3, 8}},
      {"ROGUE", 9, 9, {0, 6, 3, 0, 9, 0}},
      {"BERSERKER", 1, 0, {1, 2, 0, 0, 1, 0}},
      {"Z_DEFAULT", 366, 0, {55, 163, 7, 7, 366, 14}},
      {"UNKNOWN", 5, 0, {0, 0, 0, 0, 0, 0}},  // ends, with nothing counted
  };
  for (const auto& c : cases) {
    const AlbumStatus s = GAMERULES::getAlbumStatus(c.type, c.count, c.old);
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.count));
    EXPECT_EQ(s.numCollected, c.expected.numCollected);
    EXPECT_EQ(s.target, c.expected.target);
    EXPECT_EQ(s.rewardLevel, c.expected.rewardLevel);
    EXPECT_EQ(s.numAchievements, c.expected.numAchievements);
    EXPECT_EQ(s.total, c.expected.total);
    EXPECT_EQ(s.reward, c.expected.reward);
  }
  EXPECT_EQ(GAMERULES::getVikingCountry("UNIT3", true), "icelandic");
  EXPECT_EQ(GAMERULES::getVikingCountry("BOOSTER"), "swedish");
}

class RecommendedDeck : public ModelTest {
 protected:
  Player player;
  void SetUp() override { player.setPlayer(true); }
  std::shared_ptr<UnitCard> add(const char* tribe, double tier, const char* profession = "Z_DEFAULT",
                                double xp = 0) {
    auto u = GAMERULES::getUnit(tribe, tier);
    u->profession = profession;
    u->xp = xp;
    player.cards->unitCards.push_back(u);
    return u;
  }
  std::map<std::string, int> tribesOf(const std::vector<std::string>& guids) {
    std::map<std::string, int> m;
    for (const auto& g : guids) m[player.getUnitByID(g)->unitType] += 1;
    return m;
  }
};

TEST_F(RecommendedDeck, TakesTheTribesThatBeatTheLineUpFirst) {
  for (int i = 0; i < 15; ++i) {
    add("UNIT1", 1);
    add("UNIT2", 1);
    add("UNIT3", 1);
  }
  const auto oneTribe = GAMERULES::getRecommendedCards(1, player);  // three times UNIT1: UNIT3 beats it
  ASSERT_EQ(oneTribe.size(), 30u);
  EXPECT_EQ(tribesOf(oneTribe)["UNIT3"], 15);
  const auto mixed = GAMERULES::getRecommendedCards(0, player);
  EXPECT_EQ(tribesOf(mixed), (std::map<std::string, int>{{"UNIT1", 10}, {"UNIT2", 10}, {"UNIT3", 10}}));
}

TEST_F(RecommendedDeck, StrongestFirstAndStopsWhenTheCardsRunOut) {
  auto weak = add("UNIT3", 1);
  auto strong = add("UNIT3", 3);
  auto pro = add("UNIT3", 3, "BERSERKER");
  auto seasoned = add("UNIT3", 3, "BERSERKER", 500);
  const auto deck = GAMERULES::getRecommendedCards(1, player);
  EXPECT_EQ(deck, (std::vector<std::string>{seasoned->GUID, pro->GUID, strong->GUID, weak->GUID}));
  EXPECT_TRUE(GAMERULES::getRecommendedCards(42, player).size() == 4u);
}

TEST_F(EdgeRules, RaidLevelsAndDifficulty) {
  Player p;
  p.setPlayer(true);
  p.raidsWon = 3;
  p.raidsLost = 20;
  EXPECT_EQ(GAMERULES::getRaidWantedLevel(p), 0u);
  EXPECT_EQ(p.raidsLost, 9);
  p.raidsLost = 0;
  EXPECT_EQ(GAMERULES::getRaidWantedLevel(p), 1u);
  struct Case {
    double won, lost;
    std::uint32_t level, remaining;
  };
  const Case cases[] = {{0, 0, 0, 3}, {4, 2, 1, 9}, {12, 0, 2, 20}, {172, 0, 5, 0}, {171, 0, 4, 1}};
  for (const auto& c : cases) {
    p.raidsWon = c.won;
    p.raidsLost = c.lost;
    EXPECT_EQ(GAMERULES::getRaidWantedLevel(p), c.level) << c.won;
    EXPECT_EQ(GAMERULES::getRaidWantedLevelRemaining(p), c.remaining) << c.won;
  }
  EXPECT_EQ(GAMERULES::getRaidDifficulty(8, 10), 0u);
  EXPECT_EQ(GAMERULES::getRaidDifficulty(3, 4), 1u);
  EXPECT_EQ(GAMERULES::getRaidDifficulty(7, 10), 2u);
}

TEST_F(EdgeRules, ReelFaces) {
  const std::size_t rulesDraws = random.drawn();
  const auto all = GAMERULES::getSpinningVikings(3, "ALL");
  EXPECT_EQ(random.drawn(), rulesDraws);
  EXPECT_EQ(all.size(), 24u);
  const auto one = GAMERULES::getSpinningVikings(1, "UNIT2");
  ASSERT_EQ(one.size(), 9u);
  int plain = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    auto u = std::dynamic_pointer_cast<UnitCard>(one[i].card);
    EXPECT_EQ(u->tier, 1);
    EXPECT_EQ(u->unitType, "UNIT2");
    EXPECT_EQ(u->unitName, "");
    EXPECT_FALSE(one[i].showAttack);
    plain += u->profession == "Z_DEFAULT";
  }
  EXPECT_EQ(plain, 4);
  EXPECT_EQ(std::dynamic_pointer_cast<UnitCard>(one[8].card)->tier, 2);
  EXPECT_TRUE(one[8].showAttack);

  ScriptedRandom cosmetic;
  ModelServices::setCosmetic(&cosmetic);
  for (double r : {0.0, 0.999, 0.5}) {
    cosmetic.set({r});
    const std::size_t rulesDraws = random.drawn();
    const auto boosters = GAMERULES::getSpinningBoosters();
    EXPECT_EQ(random.drawn(), rulesDraws) << "the rules' sequence is left alone";
    EXPECT_EQ(cosmetic.drawn(), 3u);
    ASSERT_EQ(boosters.size(), 3u);
    std::set<const Card*> distinct;
    for (const auto& f : boosters) distinct.insert(f.card.get());
    EXPECT_EQ(distinct.size(), 3u);
  }
  ModelServices::setCosmetic(nullptr);
}

}  // namespace
}  // namespace rf
