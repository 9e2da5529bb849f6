// The battle screen plays the turn engine: one seed gives the same battle with the screen as
// without it, the views show the engine's live records, the player's taps become the engine's
// commands, and the events reach the document class as named.
#include <gtest/gtest.h>

#include "BattleScreenFixture.h"
#include "screens/Battle/BattleHost.h"
#include "screens/Battle/CardDeck.h"
#include "screens/Battle/PowerMeter.h"
#include "screens/Cards/EnragedItem.h"
#include "ui/Buttons/Toggles.h"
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


struct BattleScreenEvents : BattleScreenFixture {
  SeededRandom rules{21}, ids{22};
  SimulatedClock hours;
  ModelServices::Scope scope{&rules, &hours, &ids};

  std::shared_ptr<BattleScreen> begin(Kind kind, bool onStage = true) {
    auto s = engine.clips().makeAs<BattleScreen>(BattleScreen::kSymbol);
    if (onStage) engine.stage().addChild(s);
    start(*s, test::makeSetup(rules, kind));
    return s;
  }
  // Frames until the player may act.
  void untilPlayerActs(BattleScreen& s) {
    for (int f = 0; f < 6000 && !(s.engine().phase() == Phase::PlayerTurn && !s.battleLocked); ++f) frames(1);
    ASSERT_EQ(s.engine().phase(), Phase::PlayerTurn);
  }
};

// Named events stay on the screen for the document class; sounds bubble to whoever plays them.
// A handler that drops the screen on its last event ends it safely.
TEST_F(BattleScreenEvents, EventsStayOnTheScreenSoundsBubbleAndTheEndMayCloseIt) {
  auto holder = std::make_shared<Sprite>();
  engine.stage().addChild(holder);
  auto s = engine.clips().makeAs<BattleScreen>(BattleScreen::kSymbol);
  holder->addChild(s);
  auto heardAbove = count(*holder, {battle::BATTLE_READY, battle::VICTORY_XP, battle::VICTORY, battle::DEFEAT,
                                    battle::SOUND_CARD, battle::SOUND_UNIT1, battle::SOUND_UNIT2, battle::SOUND_UNIT3});
  auto heardOn = count(*s, {battle::BATTLE_READY, battle::VICTORY_XP, battle::DEFEAT});
  std::weak_ptr<BattleScreen> alive = s;
  auto close = [&holder, &s](Event&) {
    holder->removeChild(s.get());
    s.reset();
  };
  s->on(battle::VICTORY, holder.get(), "close", close);
  s->on(battle::DEFEAT, holder.get(), "close", close);
  s->on(battle::VICTORY_XP, holder.get(), "xp", [&s](Event&) {
    BattleFlow::grantVikingXP(s->cardsUsedPlayer, true);
    s->updateXP();
  });
  start(*s, test::makeSetup(rules, Kind::Tile));
  s->autoRoll.toggle();  // the player throws by the switch
  EXPECT_EQ(heardOn->order.front(), battle::BATTLE_READY);
  for (int f = 0; f < 60 * 600 && s; ++f) frames(1);
  ASSERT_FALSE(s) << "the battle ended and its handler dropped the screen";
  EXPECT_TRUE(alive.expired());
  frames(30);  // nothing of the screen runs on
  for (const auto& type : heardAbove->order) EXPECT_TRUE(type.starts_with("SOUND_")) << type << " bubbled";
  EXPECT_GT(heardAbove->count, 10);
}

// The deck opens and closes the reserve drawer in the player's own turn; during the foe's turn
// it is deaf. The document class switching auto-roll off is heard before the next throw.
TEST_F(BattleScreenEvents, TheDeckAndTheAutoRollSwitchFollowTheTurn) {
  auto s = begin(Kind::Tile);
  untilPlayerActs(*s);
  auto& drawer = s->cardBox;
  tapOn(s->deckIcon, {0, 0});
  frames(30);
  EXPECT_EQ(drawer.y(), drawer.shownY) << "the deck opens the drawer";
  tapOn(s->deckIcon, {0, 0});
  frames(30);
  EXPECT_EQ(drawer.y(), drawer.hiddenY);
  EXPECT_FALSE(drawer.visible()) << "a closed drawer is left out of the frame";

  s->autoRoll.toggle();
  EXPECT_TRUE(s->engine().playerRolling) << "switching auto-roll on throws at once";
  for (int f = 0; f < 6000 && s->engine().playerTurn; ++f) frames(1);
  ASSERT_TRUE(s->battleLocked) << "the foe's turn";
  tapOn(s->deckIcon, {0, 0});
  frames(30);
  EXPECT_EQ(drawer.y(), drawer.hiddenY) << "a locked deck does not open the drawer";
  s->autoRoll.toggle();  // as the document class does on a suspend or a full meter
  untilPlayerActs(*s);
  frames(60);
  EXPECT_FALSE(s->engine().playerRolled) << "with auto-roll off the player's turn waits for a tap";
  tapTray(*s);
  EXPECT_TRUE(s->engine().playerRolling);
}

// The set-up of the views follows the battle's kind: the scripted first battle locks auto-roll
// and the meters and hides the foe's reserve, a tutorial keeps three of the foe's six.
TEST_F(BattleScreenEvents, TheTutorialBattlesSetUpTheirViews) {
  struct Case {
    Kind kind;
    bool tutorialBox, foeStack, metersOn;
    int foeReserve;
  };
  const Case cases[] = {{Kind::First, true, false, false, 0},
                        {Kind::Tutorial, true, true, true, 3},
                        {Kind::Tile, false, true, true, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    auto s = begin(c.kind);
    EXPECT_EQ(s->tutorialBox.visible(), c.tutorialBox);
    EXPECT_EQ(s->deckIconEnemy.visible(), c.foeStack);
    EXPECT_EQ(s->deckIconEnemy.visibleCards(), c.foeReserve);
    EXPECT_EQ(s->powerMeterPlayer.veil().visible(), !c.metersOn) << "the meter veiled";
    EXPECT_EQ(s->autoRoll.child("tint").visible(), c.kind == Kind::First) << "auto-roll greyed";
    engine.stage().removeChild(s.get());
  }
}

// A card played on a whole row marks every live card of it at once, not only those that a
// later label happens to redraw.
TEST_F(BattleScreenEvents, ARowWideCardMarksEveryLiveCardOfTheRow) {
  struct Case {
    const char* kind;
    bool enemyRow;
  };
  for (const Case& c : {Case{"STUN_ALL", true}, Case{"ENRAGE_ALL", false}}) {
    SCOPED_TRACE(c.kind);
    auto setup = test::makeSetup(rules, Kind::Tile);
    setup.player->strategyCards = {GAMERULES::getStratgeyCard(c.kind)};
    setup.player->consumableCards = {c.kind};
    auto s = engine.clips().makeAs<BattleScreen>(BattleScreen::kSymbol);
    engine.stage().addChild(s);
    start(*s, setup);
    untilPlayerActs(*s);
    for (auto& card : s->engine().columns(Side::Player)) {
      if (card) card->stunned = 0;  // rage skips stunned cards
    }
    ASSERT_TRUE(s->engine().strategyTakesTaps(0));
    s->strategyCardSelected(*dynamic_cast<CardGraphics*>(s->strategyCardList.items.at(0).get()));
    ASSERT_TRUE(s->strategyUsed);
    CardsPlaced& placed = c.enemyRow ? s->enemyPlaced : s->playerPlaced;
    int marked = 0;
    for (int i = 0; i < CardsPlaced::kSlots; ++i) {
      const auto& card = placed.card(i).unitCard;
      if (!card || !card->alive) continue;
      const bool shown =
          c.enemyRow ? placed.card(i).stunGfx.visible() : placed.card(i).enragedSymbol.isActive;
      EXPECT_TRUE(shown) << "column " << i;
      ++marked;
    }
    EXPECT_GT(marked, 1);
    engine.stage().removeChild(s.get());
  }
}


struct TutorialHost : BattleHost {
  std::string step = "PREPARE";
  std::vector<std::pair<std::string, std::uint32_t>> asked;  // the step and the foe's turns by then
  const BattleEngine* engine = nullptr;
  bool overlay = false;
  std::string tutorialStep() const override { return step; }
  void checkTutorials(std::string_view s) override { asked.emplace_back(std::string(s), engine->numTurns); }
  bool tutorialShown() const override { return overlay; }
};

// The scripted first battle on the stage, answering to a tutorial host.
struct BattleScreenTutorial : BattleScreenEvents {
  TutorialHost host;

  auto startFirstBattle() {
    auto s = engine.clips().makeAs<BattleScreen>(BattleScreen::kSymbol);
    engine.stage().addChild(s);
    s->host = &host;
    host.engine = &s->engine();
    start(*s, test::makeSetup(rules, Kind::First));
    return s;
  }
};

// The scripted first battle opens with the player's turn inside the set-up; the tutorial starts
// its battle step after the set-up, and asks for the strategy step at the player's next turn.
TEST_F(BattleScreenTutorial, TheTutorialsStrategyStepComesAtThePlayersSecondTurn) {
  auto s = startFirstBattle();
  EXPECT_TRUE(s->playerTurn) << "the opening hand-over ran inside the set-up";
  host.step = "BATTLE";
  tapTray(*s);
  for (int f = 0; f < 6000 && host.asked.empty(); ++f) frames(1);
  ASSERT_EQ(host.asked.size(), 1u);
  EXPECT_EQ(host.asked[0].first, "STRATEGY_1");
  EXPECT_EQ(host.asked[0].second, 1u) << "after one turn of the foe";
}

// While the tutorial's overlay speaks, the battle's own hint and its tapping hand keep quiet,
// and the tray the tutorial hides leaves its empty box on the table to be ringed.
TEST_F(BattleScreenTutorial, TheBattlesHintsGiveWayToTheTutorialsOverlay) {
  auto s = startFirstBattle();
  frames(2);
  EXPECT_TRUE(s->tutorialBox.visible());
  EXPECT_TRUE(s->child("tapHand").visible());
  host.overlay = true;
  s->playerDice.setVisible(false);  // as the tutorial's battle step does
  frames(2);
  EXPECT_FALSE(s->tutorialBox.visible());
  EXPECT_FALSE(s->child("tapHand").visible());
  EXPECT_TRUE(s->child("playerTrayBed").visible()) << "the empty box stays";
  host.overlay = false;
  s->playerDice.setVisible(true);
  frames(2);
  EXPECT_TRUE(s->tutorialBox.visible());
}

}  // namespace
}  // namespace rf
