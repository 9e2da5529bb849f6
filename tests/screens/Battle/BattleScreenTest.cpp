// The battle screen plays the turn engine: one seed gives the same battle with the screen as
// without it, the views show the engine's live records, the player's taps become the engine's
// commands, and the events reach the document class as named.
#include <gtest/gtest.h>

#include "BattleScreenFixture.h"
#include "screens/Battle/CardDeck.h"
#include "screens/Dice/DiceArea.h"

namespace rf {
namespace {

using test::Kind;

// The state without the clock, which runs at the player's pace.
std::string stateOf(BattleEngine& e) {
  std::string s = test::describe(e);
  return s.substr(0, s.find("\nclock"));
}

struct EngineHands : Hands {
  explicit EngineHands(BattleEngine& e) : e(e) {}
  void choose(std::size_t v) override { e.chooseStrategy(v); }
  void pick(Row r, std::size_t i) override { e.pick(r, i); }
  void throwDie() override { e.throwDie(); }
  BattleEngine& e;
};

struct ScreenHands : Hands {
  ScreenHands(BattleScreenFixture& f, BattleScreen& s) : f(f), s(s) {}
  void choose(std::size_t v) override {
    s.strategyCardSelected(*dynamic_cast<CardGraphics*>(s.strategyCardList.items.at(v).get()));
  }
  void pick(Row r, std::size_t i) override {
    if (r == Row::Reserve) {
      const auto views = s.cardBox.views();
      if (i < views.size()) s.playerCardSelected(*views[i]);
      return;
    }
    CardsPlaced& placed = r == Row::Player ? s.playerPlaced : s.enemyPlaced;
    s.playerCardSelected(placed.card(static_cast<int>(i)), r == Row::Enemy);
  }
  void throwDie() override { f.tapTray(s); }
  BattleScreenFixture& f;
  BattleScreen& s;
};

// The whole state at the end (the reward included) and who won.
struct Fought {
  std::string state;
  bool won = false;
};

Fought headless(std::uint64_t seed, Kind kind) {
  SeededRandom rules(seed), ids(seed + 1);
  SimulatedClock clock;
  ModelServices::Scope scope(&rules, &clock, &ids);
  BattleEngine e;
  e.init(test::makeSetup(rules, kind));
  EngineHands hands(e);
  std::vector<bool> tried;
  for (int i = 0; i < 50000 && !e.over(); ++i) {
    if (e.delay() >= 0) {
      e.step();
    } else if (e.playerRolling || e.enemyRolling) {
      e.landed(e.playerRolling ? Side::Player : Side::Enemy);
    } else if (e.phase() == Phase::AwaitingXp) {
      BattleFlow::grantVikingXP(e.cardsUsedPlayer, true);
      e.updateXP();
    } else {
      playTurn(e, hands, tried);
    }
  }
  return {stateOf(e), e.phase() == Phase::Won};
}

struct BattleScreenTest : BattleScreenFixture {
  // Plays a battle through the screen: the trays throw and land by their physics, the player's
  // throws are taps on the tray, and the test stands in for the document class on "VICTORY_XP".
  Fought onScreen(std::uint64_t seed, Kind kind, int* checkedFrames = nullptr) {
    SeededRandom rules(seed), ids(seed + 1);
    SimulatedClock hours;
    ModelServices::Scope scope(&rules, &hours, &ids);
    auto s = screen();
    BattleEngine& e = s->engine();
    s->on(battle::VICTORY_XP, this, "xp", [&s](Event&) {
      BattleFlow::grantVikingXP(s->cardsUsedPlayer, true);
      s->updateXP();
    });
    start(*s, test::makeSetup(rules, kind));
    ScreenHands hands(*this, *s);
    std::vector<bool> tried;
    for (int f = 0; f < 200000 && !e.over(); ++f) {
      frames(1);
      if (checkedFrames) {
        viewsShowLiveRecords(*s);
        ++*checkedFrames;
      }
      const bool idle = e.delay() < 0 && !e.playerRolling && !e.enemyRolling;
      if (idle && e.phase() != Phase::AwaitingXp && e.playerTurn && !e.battleLocked) playTurn(e, hands, tried);
    }
    Fought r{stateOf(e), e.phase() == Phase::Won};
    engine.stage().removeChild(s.get());
    return r;
  }

  // Every slot at rest draws the record the engine has in its column.
  static void viewsShowLiveRecords(BattleScreen& s) {
    BattleEngine& e = s.engine();
    if (e.swapSliding) return;
    for (Side side : {Side::Player, Side::Enemy}) {
      CardsPlaced& placed = side == Side::Player ? s.playerPlaced : s.enemyPlaced;
      for (int i = 0; i < CardsPlaced::kSlots; ++i) {
        const auto& live = e.columns(side)[static_cast<std::size_t>(i)];
        CardGraphics& view = placed.card(i);
        if (!live || !live->alive || !view.visible() || Tweens::current()->isTweening(view)) continue;
        ASSERT_EQ(view.unitCard, live) << "column " << i << (side == Side::Player ? " of the player" : " of the foe");
      }
    }
    ASSERT_EQ(s.deckIcon.visibleCards(), std::min<int>(6, static_cast<int>(e.cardsPlayer.size())) )
        << "the stack counts the reserve";
  }
};

TEST_F(BattleScreenTest, OneSeedGivesTheSameBattleWithAndWithoutTheScreen) {
  for (Kind kind : {Kind::Tile, Kind::Captain, Kind::Raid, Kind::Tutorial, Kind::First}) {
    for (std::uint64_t seed : {3u, 8u}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " kind " + std::to_string(static_cast<int>(kind)));
      const Fought alone = headless(seed, kind);
      const Fought shown = onScreen(seed, kind);
      EXPECT_EQ(alone.state, shown.state);
      EXPECT_EQ(alone.won, shown.won);
    }
  }
}

TEST_F(BattleScreenTest, RowsAndStacksDrawTheLiveRecordsThroughoutAFight) {
  int checked = 0;
  onScreen(5, Kind::Tile, &checked);
  EXPECT_GT(checked, 600) << "a fight lasts more than ten seconds";
}

}  // namespace
}  // namespace rf
