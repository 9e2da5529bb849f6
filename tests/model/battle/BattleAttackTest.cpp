#include <gtest/gtest.h>

#include <cmath>

#include "BattleArena.h"

namespace rf {
namespace {

using test::Arena;

class Attacks : public Arena {
 protected:
  // The player's plain tier-1 viking (attack 40) against one opponent card in column 0.
  std::shared_ptr<UnitCard> a, d;
  void duel(std::int32_t defenderMaxHP, std::uint32_t armour = 3) {
    begin();
    clearRows();
    a = put(Side::Player, 0);
    d = put(Side::Enemy, 0);
    d->armorLvl = armour;
    d->maxHP = d->currentHP = defenderMaxHP;
    settle();
    ASSERT_EQ(e.phase(), Phase::PlayerTurn);
  }
  void strike(int face) {
    ASSERT_TRUE(keep(e.playerRoll(face)));
    ASSERT_TRUE(keep(e.landed(Side::Player)));
    stepUntil(OutcomeKind::Lunge);
  }
};

// Damage 28 (40 x 1 x armour 0.7); the charge is cut, not rounded, in 64-bit reals.
TEST_F(Attacks, TheHitSideChargesItsMeterByTheShareOfMaxHitPointsCut) {
  struct Case {
    std::int32_t maxHP;
    std::uint32_t before, after, killerAfter;
  };
  const Case cases[] = {
      {40, 0, 27, 0},   // 70 percent: 0.7 x 0.2 x 200 is just below 28
      {80, 0, 13, 0},   // 35 percent
      {40, 13, 41, 0},  // the same hit from 13 reaches 41
      {28, 0, 40, 24},  // a kill: the hit side 40 at most, the killer 24
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxHP);
    log.clear();
    e = BattleEngine();
    duel(c.maxHP);
    e.powerValueOpponent = c.before;
    strike(5);
    EXPECT_EQ(e.powerValueOpponent, c.after);
    EXPECT_EQ(e.powerValue, c.killerAfter);
    EXPECT_EQ(d->currentHP, std::max(0, c.maxHP - 28));
  }
}

TEST_F(Attacks, AKillGivesTheKillerXpAndClearsTheMarksLikeAView) {
  duel(20);
  const double xp = a->xp;
  strike(5);
  EXPECT_FALSE(d->alive);
  EXPECT_EQ(a->xp, xp + 33);
  // The slot was drawn after the kill, so no mark waits and the cap holds at the victory XP.
  EXPECT_FALSE(a->updateXP);
  EXPECT_FALSE(a->levelUp);
  EXPECT_EQ(count(OutcomeKind::XpShown), 1);
}

TEST_F(Attacks, ADodgingDefenderTakesNothingAndTheAttackerRollsNoMorale) {
  duel(100);
  d->dodge = true;
  const auto draws = random.drawn();
  strike(5);
  EXPECT_EQ(d->currentHP, 100);
  EXPECT_FALSE(d->dodge);
  EXPECT_EQ(e.powerValueOpponent, 0u);
  EXPECT_EQ(random.drawn(), draws) << "no morale or stun roll for a dodged hit";
  ASSERT_NE(last(OutcomeKind::Label, battle::LABEL_DODGE), nullptr);
  EXPECT_EQ(count(OutcomeKind::Label, battle::LABEL_MORALE), 0);
}

TEST_F(Attacks, DiceMultiplesAndTheBerserkerSix) {
  struct Case {
    int face;
    std::string profession;
    std::int32_t damage;
  };
  // Without armour: 40 x the multiple; a berserker's six is 40 x (1.15 + 1.25) = 96, its HP
  // lower by the profession but its attack not. A berserker's attack is 40 too.
  const Case cases[] = {{1, "Z_DEFAULT", 8},
                        {3, "Z_DEFAULT", 24},
                        {6, "Z_DEFAULT", 46},
                        {6, "BERSERKER", 96},
                        {5, "BERSERKER", 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.face) + c.profession);
    log.clear();
    e = BattleEngine();
    duel(500, 0);
    a->profession = c.profession;
    strike(c.face);
    EXPECT_EQ(d->currentHP, 500 - c.damage);
    const Outcome* hit = last(OutcomeKind::Label);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->amount, c.damage);
    EXPECT_EQ(hit->text, c.profession == "BERSERKER" && c.face == 6 ? battle::LABEL_DAMAGE_BERSERKER
                                                                    : battle::LABEL_DAMAGE);
  }
}

TEST_F(Attacks, AStunLastsUntilTheStunnedCardHasBeenAttackedThatOften) {
  duel(1000, 0);
  d->stunned = 2;
  strike(1);
  EXPECT_EQ(d->stunned, 1u);
  a->enraged = 3;
  settle();  // the opponent's stunned card cannot strike; the player's turn comes back
  ASSERT_EQ(e.phase(), Phase::PlayerTurn);
  strike(1);
  EXPECT_EQ(d->stunned, 0u);
  EXPECT_EQ(a->enraged, 2u) << "rage falls by one an attack";
}

TEST_F(Attacks, AFallenCardIsReplacedFromTheReserveAndTheNextAttackWaits) {
  begin();
  clearRows();
  put(Side::Player, 0);
  put(Side::Player, 1);
  auto d0 = put(Side::Enemy, 0);
  put(Side::Enemy, 1)->maxHP = 1000;
  e.columns(Side::Enemy)[1]->currentHP = 1000;
  d0->maxHP = d0->currentHP = 10;
  auto r = spare(Side::Enemy);
  settle();
  ASSERT_TRUE(keep(e.playerRoll(5)));
  ASSERT_TRUE(keep(e.landed(Side::Player)));
  const Step first = e.step();
  keep(first.outcomes);
  EXPECT_DOUBLE_EQ(first.delay, 0.33) << "the move-in leaves the stack first";
  EXPECT_EQ(e.columns(Side::Enemy)[0], r);
  EXPECT_TRUE(e.reserve(Side::Enemy).empty());
  ASSERT_EQ(e.fallen(Side::Enemy).size(), 1u);
  const double hitAt = e.now();
  stepUntil(OutcomeKind::Lunge);
  EXPECT_NEAR(e.now() - hitAt, 0.7, 1e-9) << "the next attack comes 0.7 s after a replacement";
}

TEST_F(Attacks, ALoneLiveCardMovesOverToFaceTheOnlyOpponent) {
  begin();
  clearRows();
  put(Side::Player, 3);
  auto foe = put(Side::Enemy, 1);
  settle();
  ASSERT_EQ(e.columns(Side::Player)[1] != nullptr, true);
  EXPECT_EQ(e.columns(Side::Player)[3], nullptr);
  const Outcome* slide = last(OutcomeKind::PairSlide);
  ASSERT_NE(slide, nullptr);
  EXPECT_EQ(slide->column, 1);
  EXPECT_EQ(slide->other, 3);
  EXPECT_EQ(e.columns(Side::Enemy)[1], foe);
}

// Stunned cards facing each other, and nothing else able to strike: the stuns wear off at the
// hand-overs, so the battle goes on rather than handing the turn back and forth for ever.
TEST_F(Attacks, StunnedCardsFacingEachOtherDoNotStallTheBattle) {
  begin();
  clearRows();
  put(Side::Player, 0)->stunned = 3;
  put(Side::Enemy, 0)->stunned = 3;
  put(Side::Enemy, 1);  // can throw, but faces nobody the pairing can bring over
  settle();
  const int handOvers = count(OutcomeKind::HandOver);
  EXPECT_EQ(e.phase(), Phase::PlayerTurn);
  EXPECT_LE(handOvers, 12);
  EXPECT_EQ(e.columns(Side::Player)[0]->stunned, 0u);
}

TEST_F(Attacks, TheFirstBattleFieldsTheScriptedTribesAndGentleDice) {
  BattleSetup s;
  s.player = test::makePlayer(random);
  s.selectedCardIDs = test::tenOf(*s.player);
  s.player->getUnitByID(s.selectedCardIDs[4])->unitType = "UNIT2";
  s.firstBattle = s.isTutorial = true;
  s.tier = 1;
  begin(false, s);
  EXPECT_EQ(e.columns(Side::Player)[0]->unitType, "UNIT2");
  EXPECT_EQ(e.columns(Side::Enemy)[0]->unitType, "UNIT1");
  EXPECT_TRUE(e.reserve(Side::Enemy).empty());
  EXPECT_EQ(e.cardsUsedEnemy.size(), 10u);
  EXPECT_FALSE(e.playerTurn) << "the player always moves first";
  settle();
  ASSERT_EQ(e.phase(), Phase::PlayerTurn);
  ASSERT_TRUE(keep(e.usePower()));
  EXPECT_EQ(last(OutcomeKind::Event)->text, battle::POWER_DISABLED);
  script({0.0});
  ASSERT_TRUE(keep(e.throwDie()));
  EXPECT_EQ(e.playerResult, 3);
  // The tutorial hands the player the auto-roll switch at the end of its steps: switched on,
  // it throws at once and at every later turn of the player.
  settle();
  ASSERT_EQ(e.phase(), Phase::PlayerTurn);
  script({0.99});
  ASSERT_TRUE(keep(e.setAutoRoll(true)));
  EXPECT_TRUE(e.playerRolling);
  EXPECT_EQ(e.playerResult, 6);
}

TEST_F(Attacks, ATutorialOpponentKeepsThreeReserves) {
  BattleSetup s;
  s.player = test::makePlayer(random);
  s.selectedCardIDs = test::tenOf(*s.player);
  s.isTutorial = true;
  s.tier = 1;
  begin(true, s);
  EXPECT_EQ(e.reserve(Side::Enemy).size(), 3u);
  EXPECT_EQ(e.cardsUsedEnemy.size(), 10u);
  EXPECT_FALSE(e.reward.UNLOCKABLE);
  EXPECT_TRUE(e.reward.CARDS.empty());
}

}  // namespace
}  // namespace rf

namespace rf {
namespace {

class Sixes : public test::Arena {
 protected:
  std::shared_ptr<UnitCard> a, b, foe;
  // The player's column 0 holds the profession, column 1 a wounded plain viking.
  void lay(const std::string& profession) {
    begin();
    clearRows();
    a = put(Side::Player, 0, "UNIT1", 1, profession);
    b = put(Side::Player, 1);
    b->maxHP = 100;
    b->currentHP = 50;
    foe = put(Side::Enemy, 0);
    foe->maxHP = foe->currentHP = 1000;
    put(Side::Enemy, 1)->maxHP = 1000;
    e.columns(Side::Enemy)[1]->currentHP = 1000;
    settle();
    ASSERT_TRUE(keep(e.playerRoll(6)));
    ASSERT_TRUE(keep(e.landed(Side::Player)));
    first = e.step();
    keep(first.outcomes);
  }
  Step first;
};

TEST_F(Sixes, AShamanHealsAWoundedRowMateByTheHealedCardsShare) {
  lay("SHAMAN");
  EXPECT_EQ(b->currentHP, 58);  // round(100 x 0.075)
  EXPECT_EQ(last(OutcomeKind::Label, battle::LABEL_HEAL)->amount, 8);
  EXPECT_DOUBLE_EQ(first.delay, 0.6);
}

TEST_F(Sixes, ARoguesSixInThePlayersTurnTakesAShareOfTheGold) {
  lay("ROGUE");
  EXPECT_DOUBLE_EQ(e.rogueBonus, 0.1);
  EXPECT_EQ(last(OutcomeKind::Label, battle::LABEL_ROGUE)->amount, std::ceil(0.1 * e.reward.GOLD));
  EXPECT_DOUBLE_EQ(first.delay, 0.6);
}

TEST_F(Sixes, AChieftainLeadsTheRowUntilItFalls) {
  lay("CHIEFTAIN");
  EXPECT_EQ(b->chieftainID, a->GUID);
  EXPECT_EQ(b->getAttack(e.player.get()), 42u);  // 40 x (1 + 0.055)
  EXPECT_EQ(count(OutcomeKind::Label, battle::LABEL_CHIEFTAIN), 1);
  // The opponent's turn: its column 0 kills the chieftain, which frees the led card.
  a->currentHP = 1;
  settle();
  EXPECT_FALSE(a->alive);
  EXPECT_EQ(b->chieftainID, "");
  EXPECT_EQ(b->chieftainLevel, 0);
}

}  // namespace
}  // namespace rf
