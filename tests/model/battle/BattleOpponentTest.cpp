/*
 * Plays the opponent's half of a battle step by step and checks when it heals, uses its power,
 * throws or passes. Each case starts the engine, lays out the rows and then steps until the
 * opponent's die is rolling or the turn has settled. The engine and the outcome log belong to the
 * fixture, so loops over several cases put in a fresh engine before each layout.
 */
#include <gtest/gtest.h>

#include "BattleArena.h"

namespace rf {
namespace {

using test::Arena;

class Opponent : public Arena {
 protected:
  // A captain battle in which the opponent moves first; its row is laid out by the case.
  void captain(double step = 4) {
    BattleSetup s;
    s.player = test::makePlayer(random);
    s.selectedCardIDs = test::tenOf(*s.player);
    s.opponent = GAMERULES::getCaptain(1, step, "UNIT2");
    s.difficulty = step;
    s.boardID = -1;
    s.numObjectives = 3;
    begin(false, s);
    clearRows();
    put(Side::Player, 0);
  }
  std::shared_ptr<UnitCard> wounded(int column, double tier, double xp, std::int32_t hp) {
    auto c = put(Side::Enemy, column, "UNIT1", tier);
    c->xp = xp;
    // A maximum of 100 lets the hit points in a case be read directly as percentages.
    c->maxHP = 100;
    c->currentHP = hp;
    return c;
  }
  // Also stops when the delay turns negative or after 50 steps, so returning does not prove that a
  // throw was made; cases that depend on one assert it.
  void toThrow() {
    for (int i = 0; i < 50 && !e.enemyRolling && e.delay() >= 0; ++i) keep(e.step().outcomes);
  }
};

TEST_F(Opponent, TheCaptainsLadderStepSetsDifficultyAndHeals) {
  struct Case {
    double step, difficulty;
    std::uint32_t heals;
  };
  const Case cases[] = {{0, 1, 1}, {1, 1, 1}, {2, 2, 2}, {3, 2, 2}, {4, 3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    e = BattleEngine();
    captain(c.step);
    EXPECT_EQ(e.difficulty, c.difficulty);
    EXPECT_EQ(e.opponentStrategyCards, c.heals);
    EXPECT_EQ(e.mode(), BattleMode::Captain);
  }
}

TEST_F(Opponent, HealsTheHighestTierCardAtSeventyPercentOrLess) {
  struct Case {
    std::int32_t hpA;  // tier 2, little XP
    std::int32_t hpB;  // tier 1, much XP
    int healed;        // 0: A, 1: B, -1: none
  };
  // At 50/50 card A wins by tier although B has 5000 XP. At 70/71 A is exactly on the limit and
  // rises to 100, while at 71/71 nobody qualifies and both heals remain.
  const Case cases[] = {{50, 50, 0}, {71, 50, 1}, {70, 71, 0}, {71, 71, -1}, {100, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hpA) + "/" + std::to_string(c.hpB));
    log.clear();
    e = BattleEngine();
    captain();
    auto a = wounded(0, 2, 10, c.hpA);
    auto b = wounded(1, 1, 5000, c.hpB);
    // Zero hit points would pass the seventy percent test, so B must be properly fallen to show
    // that the dead are skipped.
    if (c.hpB == 0) b->alive = false, e.fallen(Side::Enemy).push_back(b);
    toThrow();
    const std::int32_t heal = 30;  // round(100 x 0.3), no mastery for this tribe
    EXPECT_EQ(a->currentHP, c.hpA + (c.healed == 0 ? heal : 0));
    EXPECT_EQ(b->currentHP, c.hpB + (c.healed == 1 ? heal : 0));
    EXPECT_EQ(e.opponentStrategyCards, c.healed < 0 ? 2u : 1u);
  }
}

TEST_F(Opponent, AHealPausesTheTurnThenThePowerOrThrowFollows) {
  captain();
  wounded(0, 1, 0, 40);
  e.powerValueOpponent = GAMERULES::POWER_TARGET;
  const double start = e.now();
  toThrow();
  ASSERT_TRUE(e.enemyRolling);
  EXPECT_NEAR(e.now() - start, 0.5 + 0.75, 1e-9) << "the opening wait, then the heal pause";
  EXPECT_EQ(e.enemyResult, 4) << "the opponent's power throws a four";
  EXPECT_EQ(e.powerValueOpponent, 0u);
  EXPECT_EQ(last(OutcomeKind::PowerUsed)->side, Side::Enemy);
}

TEST_F(Opponent, ATileBattleNeverHeals) {
  begin(false);
  clearRows();
  put(Side::Player, 0);
  auto c = wounded(0, 1, 0, 10);
  toThrow();
  EXPECT_EQ(e.opponentStrategyCards, 0u);
  EXPECT_EQ(c->currentHP, 10);
}

TEST_F(Opponent, AllItsCardsStunnedTheTurnPassesWithoutAThrow) {
  begin(false);
  clearRows();
  put(Side::Player, 0);
  put(Side::Enemy, 0)->stunned = 1;
  settle();
  EXPECT_EQ(count(OutcomeKind::Throw), 0);
  EXPECT_EQ(e.phase(), Phase::PlayerTurn);
}

TEST_F(Opponent, ARogueSixInTheOpponentsTurnStealsNoGoldButMayDodge) {
  begin(false);
  clearRows();
  // With 1000 hit points the target is far from falling to the attack that follows the six.
  put(Side::Player, 0)->maxHP = 1000;
  e.columns(Side::Player)[0]->currentHP = 1000;
  auto rogue = put(Side::Enemy, 0, "UNIT1", 1, "ROGUE");
  // The throw's six, the dodge roll, then nothing.
  script({test::valueFor(5, 6), 0.1, NOTHING, NOTHING});
  toThrow();
  ASSERT_EQ(e.enemyResult, 6);
  keep(e.landed(Side::Enemy));
  stepUntil(OutcomeKind::Lunge);
  EXPECT_EQ(e.rogueBonus, 0);
  EXPECT_TRUE(rogue->dodge);
}

}  // namespace
}  // namespace rf
