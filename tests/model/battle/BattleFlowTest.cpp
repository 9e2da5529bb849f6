/*
 * Checks the BattleFlow rules that work without a running engine: who defends in a raid, what gold
 * and XP a result leaves, and what the vikings gain. The functions change the reward or the cards
 * passed to them, so each case starts from a new Reward, while the XP test lets two grants add up
 * on the same cards.
 */
#include <gtest/gtest.h>

#include <set>

#include "../ModelFixture.h"
#include "BattleHarness.h"
#include "model/Reward.h"

namespace rf {
namespace {

using test::ModelTest;

class Flow : public ModelTest {};

TEST_F(Flow, ARaidDrawsTenDistinctCardsAndFillsAShortDeck) {
  // raidOpponentCards() takes no random source, so the scope supplies this seeded one for its
  // draws.
  SeededRandom r(9);
  ModelServices::Scope scope(&r);
  struct Case {
    int deck;
    std::size_t fromDeck;
  };
  for (const Case c : {Case{30, 10}, Case{10, 10}, Case{4, 4}, Case{0, 0}}) {
    SCOPED_TRACE(c.deck);
    auto target = test::makePlayer(r, c.deck);
    const auto cards = BattleFlow::raidOpponentCards(*target);
    ASSERT_EQ(cards.size(), 10u);
    std::set<const UnitCard*> distinct;
    std::size_t own = 0;
    for (const auto& card : cards) {
      ASSERT_TRUE(card);
      distinct.insert(card.get());
      // The same pointer must come back, so a deck card is the target's own object and not a copy.
      // A deck of 4 gives 4 such cards and 6 new ones.
      if (target->getUnitByID(card->GUID) == card) {
        ++own;
      } else {
        EXPECT_EQ(card->tier, 1);
        EXPECT_FALSE(card->unitName.empty()) << "new vikings are named";
      }
    }
    EXPECT_EQ(distinct.size(), 10u);
    EXPECT_EQ(own, c.fromDeck);
  }
}

TEST_F(Flow, AnyOfThirtyDeckCardsCanBeDrawn) {
  SeededRandom r(3);
  ModelServices::Scope scope(&r);
  auto target = test::makePlayer(r, 30);
  std::set<std::string> seen;
  // If all cards are equally likely, one drawing misses a given card with chance 2/3, and 40 in a
  // row with about 1 in 10 million.
  for (int i = 0; i < 40; ++i) {
    for (const auto& c : BattleFlow::raidOpponentCards(*target)) seen.insert(c->GUID);
  }
  EXPECT_EQ(seen.size(), 30u);
}

TEST_F(Flow, GoldAndXpAsAVictoryOrADefeatCompletesThem) {
  struct Case {
    double gold, rogue;
    bool victory;
    double after;
  };
  // A victory keeps the gold and adds the rogue's share; a defeat leaves the share alone. The last
  // case rounds: 33 x 1.5 = 49.5 becomes 50.
  const Case cases[] = {{100, 0.25, true, 125},
                        {100, 0, true, 100},
                        {100, 0.25, false, 25},
                        {100, 0, false, 0},
                        {33, 0.5, true, 50}};
  for (const auto& c : cases) {
    Reward r(c.gold);
    (c.victory ? BattleFlow::completeVictoryGold : BattleFlow::completeDefeatGold)(r, c.rogue);
    EXPECT_EQ(r.GOLD, c.after) << c.gold << " " << c.rogue << " " << c.victory;
  }
  struct Raid {
    double wanted, difficulty, xp;
  };
  // With nothing wanted the XP stays at 100, even at difficulty 2.
  for (const Raid c : {Raid{5, 2, 350}, Raid{0, 2, 100}, Raid{1, 0, 110}, Raid{3, 1, 220}}) {
    Reward r(0, 100);
    BattleFlow::applyRaidXpBonus(r, c.wanted, c.difficulty);
    EXPECT_EQ(r.XP, c.xp) << c.wanted << "/" << c.difficulty;
  }
}

TEST_F(Flow, EveryVikingBroughtGainsTheBattlesXp) {
  auto a = GAMERULES::getUnit("UNIT1", 1), b = GAMERULES::getUnit("UNIT2", 1);
  BattleFlow::grantVikingXP({a, b}, true);
  EXPECT_EQ(a->xp, 100);
  BattleFlow::grantVikingXP({a, b}, false);
  // The second card has had both grants: 100 for the victory and 20 for the defeat.
  EXPECT_EQ(b->xp, 120);
}

}  // namespace
}  // namespace rf
