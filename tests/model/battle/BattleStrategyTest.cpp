/*
 * Checks the strategy cards a player can use before throwing: healing, stunning, enraging and
 * swapping. Each case lays out a small fixed battle with a chosen strip of cards, adjusts the
 * cards in it, opens the player's turn and then sends taps through the engine. Choosing a card
 * either acts at once or starts aiming, in which case later picks name the targets. The replies
 * show whether a tap was accepted, and the engine's state shows what it changed.
 */
#include <gtest/gtest.h>

#include "BattleArena.h"

namespace rf {
namespace {

using test::Arena;

class Strategies : public Arena {
 protected:
  // The player's row: column 0 and 1 live; the opponent's column 0 and 1 live; one reserve.
  std::shared_ptr<UnitCard> p0, p1, e0, e1, r0;
  // Replaces the strategy cards that came with the battle, so index n in a case is the nth name
  // passed here. Hit points, stuns and professions are set after this call and before the turn is
  // opened.
  void lay(std::vector<std::string> kinds) {
    begin();
    clearRows();
    p0 = put(Side::Player, 0);
    p1 = put(Side::Player, 1, "UNIT2");
    e0 = put(Side::Enemy, 0);
    e1 = put(Side::Enemy, 1, "UNIT3");
    r0 = spare(Side::Player, "UNIT3");
    e.strategyCards.clear();
    e.player->strategyCards.clear();
    e.player->consumableCards.clear();
    for (const auto& k : kinds) {
      // The strip of this battle and the player's own collection receive the same card, but they
      // are separate lists, so one can change its entry while the other keeps it.
      auto c = GAMERULES::getStratgeyCard(k);
      e.strategyCards.push_back(c);
      e.player->strategyCards.push_back(c);
      // HEAL_ALL and ENRAGE_ALL are also listed as consumables, while HEAL, STUN2, ENRAGE3 and
      // SWAP are not.
      if (k.find("_ALL") != std::string::npos) e.player->consumableCards.push_back(k);
    }
    e.strategyTappable.assign(kinds.size(), true);
  }
  void open() {
    settle();
    ASSERT_EQ(e.phase(), Phase::PlayerTurn);
  }
};

TEST_F(Strategies, HealGivesAtMostTheMissingHitPoints) {
  struct Case {
    std::int32_t hp;
    std::int32_t healed;
  };
  // With a maximum of 100 the heal is 30 but is capped at what is missing: 90 gains 10, while 50
  // rises to 80 and 1 to 31.
  const Case cases[] = {{90, 10}, {50, 30}, {1, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hp);
    log.clear();
    e = BattleEngine();
    lay({"HEAL"});
    p0->maxHP = 100;
    p0->currentHP = c.hp;
    open();
    ASSERT_TRUE(keep(e.chooseStrategy(0)));
    EXPECT_EQ(e.phase(), Phase::Aiming);
    EXPECT_FALSE(keep(e.pick(Row::Enemy, 0))) << "the opponent's row ignores taps while a heal is aimed";
    EXPECT_FALSE(keep(e.pick(Row::Player, 1))) << "an unhurt card is no target";
    ASSERT_TRUE(keep(e.pick(Row::Player, 0)));
    EXPECT_EQ(p0->currentHP, c.hp + c.healed);
    EXPECT_EQ(last(OutcomeKind::Label, battle::LABEL_HEAL)->amount, c.healed);
    EXPECT_TRUE(e.strategyCards[0]->used);
    EXPECT_TRUE(e.strategyUsed);
    EXPECT_FALSE(e.battleLocked);
    EXPECT_FALSE(e.strategyTakesTaps(0));
  }
}

TEST_F(Strategies, AViewWithoutTargetTakesNoTaps) {
  lay({"HEAL", "STUN2"});
  open();
  EXPECT_FALSE(e.strategyTakesTaps(0)) << "nobody is hurt";
  EXPECT_FALSE(keep(e.chooseStrategy(0)));
  EXPECT_TRUE(e.strategyTakesTaps(1));
  ASSERT_TRUE(keep(e.playerRoll(5)));
  EXPECT_FALSE(e.strategyTakesTaps(1)) << "the strip is locked once the player has thrown";
}

TEST_F(Strategies, SpendingAConsumableLeavesASwapForLaterBattles) {
  lay({"HEAL_ALL"});
  p0->currentHP = p0->maxHP - 5;
  p1->currentHP = p1->maxHP;  // full: its label reads 0
  // A fallen card needs all three changes: the flag, zero hit points and its place in the fallen
  // list. It gets neither hit points nor a label.
  auto dead = put(Side::Player, 2);
  dead->alive = false;
  dead->currentHP = 0;
  e.fallen(Side::Player).push_back(dead);
  open();
  ASSERT_TRUE(keep(e.chooseStrategy(0)));
  EXPECT_EQ(p0->currentHP, p0->maxHP);
  EXPECT_EQ(dead->currentHP, 0);
  EXPECT_EQ(count(OutcomeKind::Label, battle::LABEL_HEAL), 2);
  EXPECT_EQ(count(OutcomeKind::Event, battle::SAVE_GAME), 1);
  EXPECT_TRUE(e.player->consumableCards.empty());
  ASSERT_EQ(e.player->strategyCards.size(), 1u);
  EXPECT_EQ(e.player->strategyCards[0]->strategyType, "SWAP");
  EXPECT_EQ(e.strategyCards[0]->strategyType, "HEAL_ALL") << "this battle's strip keeps the spent card";
  EXPECT_FALSE(keep(e.chooseStrategy(0)));
}

TEST_F(Strategies, StunTwoReplacesARunningStunAndTheMasteryMakesItThree) {
  struct Case {
    std::uint32_t mastery, stun;
  };
  // The target already has a stun of 1. The result of 2 without mastery shows that the new stun
  // replaces it, since adding would give 3; only a mastery of 8 gives 3 here.
  for (const Case c : {Case{0, 2}, Case{8, 3}}) {
    SCOPED_TRACE(c.mastery);
    log.clear();
    e = BattleEngine();
    lay({"STUN2"});
    e.player->masteryUNIT1_STRATEGY = c.mastery;  // the target's tribe counts
    e0->stunned = 1;
    open();
    ASSERT_TRUE(keep(e.chooseStrategy(0)));
    EXPECT_FALSE(keep(e.pick(Row::Player, 0))) << "the player's row ignores taps while a stun is aimed";
    ASSERT_TRUE(keep(e.pick(Row::Enemy, 0)));
    EXPECT_EQ(e0->stunned, c.stun);
  }
}

TEST_F(Strategies, RageNeedsAnUnstunnedCard) {
  lay({"ENRAGE3", "ENRAGE_ALL"});
  p0->stunned = 1;
  open();
  ASSERT_TRUE(keep(e.chooseStrategy(0)));
  EXPECT_FALSE(keep(e.pick(Row::Player, 0)));
  ASSERT_TRUE(keep(e.pick(Row::Player, 1)));
  EXPECT_EQ(p1->enraged, 3u);
  // Cleared so that the rage checked below can only come from the second card, which also shows
  // that a used card does not block another in the same turn.
  p1->enraged = 0;
  ASSERT_TRUE(keep(e.chooseStrategy(1)));
  EXPECT_EQ(p0->enraged, 0u);
  EXPECT_EQ(p1->enraged, 3u);
}

TEST_F(Strategies, SwapWithTheReserve) {
  lay({"SWAP"});
  p0->stunned = 2;
  open();
  ASSERT_TRUE(keep(e.chooseStrategy(0)));
  // The reserve tap is accepted yet must change nothing in the battle, which comparing the full
  // description proves.
  const std::string before = test::describe(e);
  ASSERT_TRUE(keep(e.pick(Row::Reserve, 0)));
  EXPECT_EQ(last(OutcomeKind::Hint) != nullptr, true) << "a reserve tap first only hints";
  EXPECT_EQ(test::describe(e), before);
  ASSERT_TRUE(keep(e.pick(Row::Player, 0)));
  ASSERT_TRUE(keep(e.pick(Row::Player, 0)));
  EXPECT_EQ(e.swapTargetCard, -1) << "a second tap on the first pick deselects it";
  ASSERT_TRUE(keep(e.pick(Row::Player, 0)));
  ASSERT_TRUE(keep(e.pick(Row::Reserve, 0)));
  EXPECT_EQ(e.columns(Side::Player)[0], r0);
  EXPECT_EQ(e.reserve(Side::Player)[0], p0);
  // Moving to the reserve clears the stun of 2.
  EXPECT_EQ(p0->stunned, 0u);
  // While the cards slide, taps do nothing: one swap cannot run twice.
  EXPECT_FALSE(keep(e.pick(Row::Player, 1)));
  EXPECT_FALSE(keep(e.pick(Row::Reserve, 0)));
  EXPECT_FALSE(keep(e.chooseStrategy(0)));
  EXPECT_FALSE(keep(e.throwDie()));
  // One step finishes the slide, and the delay of -1 says that the battle waits for the player
  // again.
  const Step end = e.step();
  keep(end.outcomes);
  EXPECT_NEAR(end.delay, -1, 0);
  EXPECT_FALSE(e.isSwapping);
  EXPECT_FALSE(e.battleLocked);
  EXPECT_EQ(last(OutcomeKind::Label, battle::LABEL_SWAP)->column, 0);
  EXPECT_TRUE(keep(e.throwDie()));
}

TEST_F(Strategies, ALeadingChieftainStaysInTheRowButMayChangeColumns) {
  lay({"SWAP"});
  p0->profession = "CHIEFTAIN";
  // Naming the first card's GUID here makes it a leading chieftain, which is what bars it from the
  // reserve.
  p1->chieftainID = p0->GUID;
  p1->chieftainLevel = 1;
  open();
  ASSERT_TRUE(keep(e.chooseStrategy(0)));
  ASSERT_TRUE(keep(e.pick(Row::Player, 0)));
  // The reply is kept whole because a refusal can still carry an outcome, here the message that
  // explains it.
  Reply refused = e.pick(Row::Reserve, 0);
  EXPECT_FALSE(refused.accepted);
  ASSERT_EQ(refused.outcomes.size(), 1u);
  EXPECT_EQ(refused.outcomes[0].text, battle::CHIEFTAIN_SWAP);
  // The refusal left the first pick standing, so a single tap on another column completes the
  // swap.
  ASSERT_TRUE(keep(e.pick(Row::Player, 1)));
  EXPECT_EQ(e.columns(Side::Player)[1], p0);
  EXPECT_EQ(e.columns(Side::Player)[0], p1);
  settle();
  EXPECT_NEAR(last(OutcomeKind::SwapSlide)->amount, 0.225, 1e-12);
  EXPECT_FALSE(e.isSwapping);
}

TEST_F(Strategies, CancellingASwapBeforeAnyPickLeavesTheCardUnused) {
  lay({"SWAP", "STUN2"});
  open();
  ASSERT_TRUE(keep(e.chooseStrategy(0)));
  EXPECT_TRUE(e.battleLocked);
  EXPECT_FALSE(keep(e.throwDie()));
  // The tap counts as accepted because it cancels the swap, although the stun card itself is not
  // started.
  ASSERT_TRUE(keep(e.chooseStrategy(1))) << "any strategy tap cancels the aimed card";
  EXPECT_FALSE(e.isSwapping);
  EXPECT_FALSE(e.isBoosting) << "the tapped card is not started";
  EXPECT_FALSE(e.battleLocked);
  EXPECT_FALSE(e.strategyCards[0]->used);
  EXPECT_EQ(e.selectedStrategyType, "NONE");
}

}  // namespace
}  // namespace rf
