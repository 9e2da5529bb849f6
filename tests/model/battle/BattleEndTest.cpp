/*
 * Plays small battles laid out by hand and checks how they end: the wait for victory XP, the timed
 * display, loot, deaths and the reward rolled at set-up. A fought win stops in AwaitingXp until
 * updateXP() is called and only then reaches Won, while a defeat and the automatic win go through
 * without that call. Times are read from the engine's own clock, so the tests never wait in real
 * time. The engine and the log outlive one pass of a case loop, so loops start with a new engine,
 * and clear the log where they count outcomes.
 */
#include <gtest/gtest.h>

#include "BattleArena.h"
#include "model/Cards/ChestCard.h"

namespace rf {
namespace {

using test::Arena;

class Ending : public Arena {
 protected:
  // One player card against one weak opponent card that the first hit kills.
  std::shared_ptr<UnitCard> mine, foe;
  // Stops right after the killing step, with the timers that lead to the victory still pending, so
  // that a test can measure them or change the survivors first.
  void lastBlow() {
    begin();
    clearRows();
    mine = put(Side::Player, 0);
    foe = put(Side::Enemy, 0);
    foe->currentHP = foe->maxHP = 5;
    settle();
    ASSERT_TRUE(keep(e.playerRoll(5)));
    ASSERT_TRUE(keep(e.landed(Side::Player)));
    keep(e.step().outcomes);
    ASSERT_FALSE(foe->alive);
  }
  // Steps until the named event and gives the engine seconds that passed, or -1 if the timers run
  // out or 50 steps go by. Some tests drop the result and use it only to move the battle on to
  // that event.
  double secondsTo(std::string_view eventName) {
    const double from = e.now();
    for (int i = 0; i < 50 && e.delay() >= 0; ++i) {
      Step s = e.step();
      keep(s.outcomes);
      for (const auto& o : s.outcomes) {
        if (o.kind == OutcomeKind::Event && o.text == eventName) return e.now() - from;
      }
    }
    return -1;
  }
};

TEST_F(Ending, AWinAnnouncesTheVictoryXpAndWaitsForIt) {
  lastBlow();
  EXPECT_NEAR(secondsTo(battle::VICTORY_XP), 0.4 + 0.33, 1e-9);
  EXPECT_EQ(e.phase(), Phase::AwaitingXp);
  EXPECT_LT(e.delay(), 0);
  EXPECT_FALSE(keep(e.throwDie()));
  ASSERT_TRUE(keep(e.updateXP()));
  // The first call used up the wait, so a second one is refused and the display cannot start
  // twice.
  EXPECT_FALSE(keep(e.updateXP()));
}

// The display starts one survivor every 0.25 s; "VICTORY" follows 1.5 s after the last start when
// an earlier one levelled up, else 0.75 s; with every survivor at its cap, 0.75 s after the call.
TEST_F(Ending, TheXpDisplayTimesTheVictory) {
  struct Case {
    bool first, second;  // level-ups of two survivors (both have an XP change)
    bool any;
    double seconds;
  };
  const Case cases[] = {{false, false, false, 0.75},
                        {true, false, true, 0.25 + 1.5},
                        {false, true, true, 0.25 + 0.75},
                        {false, false, true, 0.25 + 0.75}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    log.clear();
    e = BattleEngine();
    lastBlow();
    // Placed after the kill, so it takes no part in the fight but stands in the row as a second
    // survivor when the display runs.
    auto other = put(Side::Player, 1);
    secondsTo(battle::VICTORY_XP);
    // The marks are set by hand only once the victory XP is announced, so nothing from the fight
    // decides the timing under test.
    mine->updateXP = other->updateXP = c.any;
    mine->levelUp = c.first;
    other->levelUp = c.second;
    // The log may already hold XP shown for the kill, so only the difference counts for this
    // display.
    const int shownBefore = count(OutcomeKind::XpShown);
    ASSERT_TRUE(keep(e.updateXP()));
    EXPECT_NEAR(secondsTo(battle::VICTORY), c.seconds, 1e-9);
    EXPECT_EQ(e.phase(), Phase::Won);
    EXPECT_EQ(count(OutcomeKind::XpShown) - shownBefore, c.any ? 2 : 0);
  }
}

TEST_F(Ending, VictoryXpIsCappedOnceTheKillMarksAreShown) {
  lastBlow();
  // Overwrites what the kill gave with the cap itself, so any XP that the grant below let through
  // would show.
  mine->xp = LevelManager::getVikingMaxXP(1);
  secondsTo(battle::VICTORY_XP);
  BattleFlow::grantVikingXP({mine}, true);
  EXPECT_EQ(mine->xp, LevelManager::getVikingMaxXP(1));
}

TEST_F(Ending, TheLootRollTakesKilledBoostersAtTenPerMille) {
  // The two draws stand on either side of the limit: 0.009 is 9 per mille and takes the booster,
  // 0.010 is exactly 10 and does not.
  for (const double draw : {0.009, 0.010}) {
    SCOPED_TRACE(draw);
    log.clear();
    e = BattleEngine();
    begin();
    clearRows();
    put(Side::Player, 0);
    foe = put(Side::Enemy, 0);
    foe->boosterCard = std::make_shared<BoosterCard>();
    foe->currentHP = 1;
    settle();
    ASSERT_TRUE(keep(e.playerRoll(5)));
    ASSERT_TRUE(keep(e.landed(Side::Player)));
    secondsTo(battle::VICTORY_XP);
    ASSERT_EQ(e.lootedCards.size(), 1u);
    // Set-up may already have put cards in the reward, so the looted booster is counted against
    // this size.
    const std::size_t before = e.reward.CARDS.size();
    // Scripted only now: the fight itself ran on draws of 0.999, and the loot is rolled after this
    // point.
    script({draw});
    ASSERT_TRUE(keep(e.updateXP()));
    secondsTo(battle::VICTORY);
    EXPECT_EQ(e.reward.CARDS.size(), before + (draw < 0.01 ? 1 : 0));
  }
}

TEST_F(Ending, ADefeatCountsThePlayersDeathsAndFlowTakesThemBack) {
  // The opponent moves first, and one hit point means its first blow ends the battle.
  begin(false);
  clearRows();
  mine = put(Side::Player, 0);
  mine->currentHP = 1;
  put(Side::Enemy, 0);
  settle();
  EXPECT_EQ(e.phase(), Phase::Lost);
  EXPECT_EQ(count(OutcomeKind::Event, battle::DEFEAT), 1);
  ASSERT_EQ(e.deadVikings.size(), 1u);
  EXPECT_EQ(mine->deadCount, 1u);
  EXPECT_NE(mine->deadTime, -1);
  EXPECT_TRUE(e.vikingDead);
  // Takes back both marks of a death: the count goes from 1 to 0 and the time returns to -1, the
  // value for no death.
  BattleFlow::undoDeaths(e.deadVikings);
  EXPECT_EQ(mine->deadCount, 0u);
  EXPECT_EQ(mine->deadTime, -1);
  BattleFlow::undoDeaths(e.deadVikings);
  EXPECT_EQ(mine->deadCount, 0u) << "never below none";
}

TEST_F(Ending, TheRewardRollAtSetUp) {
  struct Case {
    bool tutorial;
    std::size_t avatars;
    bool unlock, chest;
  };
  // Every per-mille draw at 0 succeeds.
  const Case cases[] = {{false, 3, true, true}, {false, 15, false, true}, {true, 3, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.avatars);
    e = BattleEngine();
    script({0.0});
    BattleSetup s;
    s.player = test::makePlayer(random);
    s.selectedCardIDs = test::tenOf(*s.player);
    s.player->unlockedAvatars.assign(
        GAMERULES::ICONS_AVATARS.begin(),
        GAMERULES::ICONS_AVATARS.begin() + static_cast<std::ptrdiff_t>(c.avatars));
    s.isTutorial = c.tutorial;
    // Calls init() directly, since begin() would first script draws of 0.999 and make the rolls
    // fail.
    e.init(s);
    EXPECT_EQ(e.reward.UNLOCKABLE, c.unlock);
    EXPECT_EQ(e.reward.CARDS.size(), c.chest ? 1u : 0u);
    EXPECT_GT(e.reward.XP, 0);
  }
}

TEST_F(Ending, APlayerWhoBringsNoCardLosesAtOnce) {
  BattleSetup s;
  // Passing a player keeps begin() from making its own with ten cards.
  s.player = test::makePlayer(random, 0);
  s.selectedCardIDs = {"NOT-A-CARD"};
  begin(true, s);
  EXPECT_TRUE(e.cardsUsedPlayer.empty());
  settle();
  EXPECT_EQ(e.phase(), Phase::Lost);
  EXPECT_EQ(count(OutcomeKind::Throw), 0);
}

TEST_F(Ending, TheDevelopersAutoWinEndsTheBattleOnceShown) {
  BattleSetup s;
  s.autoWin = true;
  begin(true, s);
  EXPECT_LT(e.delay(), 0) << "no turn is scheduled";
  EXPECT_FALSE(keep(e.throwDie()));
  // The win waits for arrive(), which is accepted once; no victory XP is announced on this path.
  ASSERT_TRUE(keep(e.arrive()));
  EXPECT_EQ(e.phase(), Phase::Won);
  EXPECT_EQ(count(OutcomeKind::Event, battle::VICTORY), 1);
  EXPECT_EQ(count(OutcomeKind::Event, battle::VICTORY_XP), 0);
  EXPECT_FALSE(keep(e.arrive()));
}

TEST_F(Ending, ARaidsChestIsMadeForTheBoard) {
  script({0.0});
  BattleSetup s;
  s.player = test::makePlayer(random);
  s.selectedCardIDs = test::tenOf(*s.player);
  s.opponent = test::makePlayer(random, 0);
  // The list is present but empty, which is not the same as leaving it unset.
  s.raidCards.emplace();  // a raided player without cards: ten new vikings
  s.tier = 0;
  s.boardID = 2;
  e.init(s);
  EXPECT_EQ(e.mode(), BattleMode::Raid);
  EXPECT_EQ(e.opponentStrategyCards, 3u);
  ASSERT_EQ(e.cardsUsedEnemy.size(), 10u);
  for (const auto& c : e.cardsUsedEnemy) {
    EXPECT_EQ(c->tier, 1);
    EXPECT_FALSE(c->unitName.empty());
  }
  ASSERT_EQ(e.reward.CARDS.size(), 1u);
  // The cast gives null for another kind of card, so the next line must check it before the
  // contents are read.
  auto chest = std::dynamic_pointer_cast<ChestCard>(e.reward.CARDS[0]);
  ASSERT_TRUE(chest && chest->reward);
  EXPECT_GT(chest->reward->GOLD + static_cast<double>(chest->reward->CARDS.size()), 0)
      << "a chest with contents";
}

}  // namespace
}  // namespace rf
