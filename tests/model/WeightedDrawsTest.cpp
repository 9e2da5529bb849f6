/*
 * Proves the chances of the rules exactly instead of sampling them. A weighted draw has 10000
 * possible steps, so everyOutcome runs a rule once for each step and counts the results, which
 * must then equal the weights to the last unit. This works only while the weighted draw is the
 * first one the rule makes; other draws get fixed values. The last test plays a small game from
 * seeds and checks that the same seed for the rules gives the same game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/Log.h"
#include "model/Cards/BoosterCard.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

using test::ModelTest;
using test::valueFor;

constexpr int WEIGHT_DRAWS = 10000;

class WeightedDraws : public ModelTest {
 protected:
  // Runs `draw` once for every value of its first weighted draw (d = 1 to 10000), the later
  // draws of each run reading `rest`, and counts the outcomes.
  template <class Key>
  std::map<Key, int> everyOutcome(const std::function<Key()>& draw, std::vector<double> rest = {0.5}) {
    // Outcomes that do not occur get no entry, so comparing whole maps also catches results that
    // should be impossible.
    std::map<Key, int> counts;
    for (int d = 0; d < WEIGHT_DRAWS; ++d) {
      std::vector<double> values{valueFor(d, WEIGHT_DRAWS)};
      values.insert(values.end(), rest.begin(), rest.end());
      // The script is set afresh for each run, so a run that draws more or fewer values than
      // another cannot shift the next one.
      script(values);
      counts[draw()] += 1;
    }
    return counts;
  }
};

// Turns a weight table into the counts expected from it, keyed by position. A weight of 0 would
// add an entry that no count can match, so the tables compared this way need positive weights.
std::map<double, int> asCounts(const std::vector<double>& weights) {
  std::map<double, int> m;
  for (std::size_t i = 0; i < weights.size(); ++i) m[static_cast<double>(i)] = static_cast<int>(weights[i]);
  return m;
}

TEST_F(WeightedDraws, EveryWeightTableGivesExactlyItsWeights) {
  const std::vector<const std::vector<double>*> tables = {&GAMERULES::CARD_CHANCE,
                                                          &GAMERULES::CHANCE_UNIT_TIERS,
                                                          &GAMERULES::BOOSTER_EFFECT_CHANCE1,
                                                          &GAMERULES::BOOSTER_EFFECT_CHANCE2,
                                                          &GAMERULES::BOOSTER_EFFECT_CHANCE3,
                                                          &GAMERULES::MOB_SETUP_CHANCE,
                                                          &GAMERULES::CHEST_CHANCE,
                                                          &GAMERULES::CHANCE_MINING_REWARD};
  for (const auto* table : tables) {
    const auto counts = everyOutcome<double>([&] { return GAMERULES::getTier(*table); });
    EXPECT_EQ(counts, asCounts(*table));
  }
}

TEST_F(WeightedDraws, TheTileTableFallsThroughToItsFirstEntryAboveItsSum) {
  int errors = 0;
  // The sink counts into a local variable, so the old one must be put back before the test
  // returns.
  auto old = log::setSink([&](log::Level, std::string_view line) { errors += line == "TIER ERROR"; });
  const auto counts =
      everyOutcome<std::string>([] { return GAMERULES::getRandomTileType(); }, {valueFor(1, 3)});
  log::setSink(old);
  // The weights add up to 9960. The 40 steps above that log an error and go to the first entry,
  // which is why UNIT1 has 530 + 40 = 570 while the other two tribes have 530.
  const std::map<std::string, int> expected = {{"UNIT1", 570},     {"UNIT2", 530}, {"UNIT3", 530},
                                               {"RESOURCE", 1630}, {"FARM", 1630}, {"MASTERY", 1630},
                                               {"BLANK2", 3480}};
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(errors, 40);
}

TEST_F(WeightedDraws, AVikingRequestTurnsOutABoosterEighteenTimesInAHundred) {
  // Tier 3 makes no rare roll, so the kind draw is the first.
  const auto counts = everyOutcome<std::string>([] { return GAMERULES::getCard("UNIT2", 3)->TYPE; });
  EXPECT_EQ(counts, (std::map<std::string, int>{{"UNIT", 8200}, {"BOOSTER", 1800}}));
}

TEST_F(WeightedDraws, BoosterEffectTiersFollowTheTableOfTheirTier) {
  for (double tier : {1.0, 2.0, 3.0}) {
    // The effect kind is drawn first, then the effect tier.
    std::map<double, int> counts;
    for (int d = 0; d < WEIGHT_DRAWS; ++d) {
      // The weighted draw comes second here, so everyOutcome, which varies the first, cannot be
      // used; the 0.0 holds the effect kind fixed.
      script({0.0, valueFor(d, WEIGHT_DRAWS)});
      counts[GAMERULES::getBooster(tier)->effectTier] += 1;
    }
    EXPECT_EQ(counts, asCounts(GAMERULES::boosterEffectChance(tier))) << tier;
  }
}

TEST_F(WeightedDraws, ChestRewardTiersFollowTheChestWeights) {
  // Without a second argument getChestReward draws the reward tier itself, before it chooses the
  // contents.
  const auto counts = everyOutcome<std::uint32_t>([] { return GAMERULES::getChestReward(1)->REWARD_TIER; });
  EXPECT_EQ(counts, (std::map<std::uint32_t, int>{{0, 7880}, {1, 1620}, {2, 400}, {3, 100}}));
}

TEST_F(WeightedDraws, LineUpPatternsFollowTheirWeights) {
  // Pattern draw, then tribe A = UNIT1, then B = UNIT2 (differs at once).
  const auto counts =
      everyOutcome<std::uint32_t>([] { return GAMERULES::getUnitSetup(); }, {valueFor(0, 3), valueFor(1, 3)});
  // The keys are the pattern numbers returned by the rule, not positions in the weight table.
  EXPECT_EQ(counts, (std::map<std::uint32_t, int>{{1, 2200}, {5, 3400}, {0, 4400}}));
}

TEST_F(WeightedDraws, MiningPrizeTiersFollowTheirWeights) {
  Player p;
  p.setPlayer(true);
  const auto counts = everyOutcome<std::uint32_t>([&] { return GAMERULES::getMiningReward(p)->REWARD_TIER; });
  EXPECT_EQ(counts, (std::map<std::uint32_t, int>{{0, 8000}, {1, 1200}, {2, 500}, {3, 200}, {4, 100}}));
}

TEST_F(WeightedDraws, TheConstantTablesAreNeverChangedByDraws) {
  // auto makes a copy of the table here; a reference would compare the table with itself and prove
  // nothing.
  const auto before = GAMERULES::TILE_TYPES_CHANCE;
  for (int i = 0; i < 100; ++i) GAMERULES::getRandomTileType();
  EXPECT_EQ(GAMERULES::TILE_TYPES_CHANCE, before);
  // Whole-number constants declared from fractions, and constants made from others.
  EXPECT_EQ(GAMERULES::RETAKE_COST, 1u);
  EXPECT_EQ(GAMERULES::XP_UNIT_BASE, 8u);
  EXPECT_EQ(GAMERULES::UNIT_XP_KILL_BASE, 33);
  EXPECT_EQ(GAMERULES::UNIT_XP_DEFEAT_BASE, 20);
  EXPECT_EQ(GAMERULES::UNIT_MINING_XP_REWARD, 30);
  EXPECT_EQ(GAMERULES::UNIT_UPGRADE_COST, 30);
  EXPECT_EQ(GAMERULES::ALBUM_TYPES.front(), GAMERULES::MOB_PROFESSION_DEFAULT);
}

// One uniform choice to test: n is the number of entries it should have, and what names it in a
// failure message.
struct UniformCase {
  const char* what;
  int n;
  std::function<std::string()> draw;
};

TEST_F(WeightedDraws, UniformPicksReachEveryEntryOnce) {
  const std::vector<UniformCase> cases = {
      {"tribe", 3, [] { return GAMERULES::getRandomMob(); }},
      {"tile booster", 5, [] { return GAMERULES::getRandomBooster(); }},
  };
  for (const auto& c : cases) {
    std::map<std::string, int> counts;
    // With n draws, one for each equal part of the range, n different results mean that each entry
    // is reached exactly once.
    for (int k = 0; k < c.n; ++k) {
      script({valueFor(k, c.n)});
      counts[c.draw()] += 1;
    }
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(c.n)) << c.what;
  }
}

}  // namespace
}  // namespace rf

namespace rf {
namespace {

// Everything the rules drew for one small game, apart from identities.
std::vector<std::string> playOnce(std::uint64_t rulesSeed, std::uint64_t idSeed) {
  // Rules and identities draw from separate sources, so that making an id does not use up a value
  // meant for the rules.
  SeededRandom rules(rulesSeed), ids(idSeed);
  SimulatedClock clock;
  // The scope points at the three objects above, which are declared first and so outlive it.
  ModelServices::Scope scope(&rules, &clock, &ids);
  std::vector<std::string> out;
  Player p;
  p.setPlayer();
  out.push_back(p.playerName);
  for (const auto& u : p.cards->unitCards)
    out.push_back(u->unitName + u->profession + std::to_string(u->gender));
  for (const auto& u : GAMERULES::getEnemyUnits(3, 2, 1, GAMERULES::getUnitSetup(), 1)) {
    out.push_back(u->unitType + u->profession + std::to_string(u->weaponLvl) + (u->boosterCard ? "B" : "-"));
  }
  for (const auto& c : GAMERULES::getRandomCards(12, true)) out.push_back(c->TYPE + std::to_string(c->tier));
  GAMERULES::getSpinningBoosters();  // cosmetic: must not shift what follows
  out.push_back(GAMERULES::getRandomTileType());
  return out;
}

TEST(Replay, ASeedReplaysTheRulesWhateverTheIdentitiesAndCosmetics) {
  // The identity seed differs while the rules seed stays, and the games must match. The second
  // check makes sure that the rules seed matters at all, since a constant result would pass the
  // first.
  EXPECT_EQ(playOnce(7, 1), playOnce(7, 99));
  EXPECT_NE(playOnce(7, 1), playOnce(8, 1));
}

}  // namespace
}  // namespace rf
