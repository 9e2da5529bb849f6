// The income event in the running game: three windows a day, each paid once; an event that
// cannot run now waits for the board, the open income window and a battle; what it pays, what
// it takes, the new player's gift cards, and the countdown on the menu bar.
#include <gtest/gtest.h>

#include "BoardTestKit.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "screens/GameScreens/EventReward.h"
#include "ui/MenuItems/Menu.h"

namespace rf {
namespace {

constexpr std::int64_t kStartMs = 1767571200000LL;  // 2026-01-05 00:00 UTC, the fixture's day
constexpr std::int64_t kHourMs = 3600000;

struct BoardIncomeTest : BoardTestKit {
  int events() { return static_cast<int>(store().get("numEvents").real(0)); }
  // Sets the clock to the day (0 is the fixture's) and time, and lets the minute tick run.
  void at(int day, int hour, int minute = 0) {
    fakes.clock.setWall(kStartMs + day * 24 * kHourMs + hour * kHourMs + minute * 60000LL);
    main().income.updateGlobalTimer();
  }
  void closeWindow() {
    main().income.removeEventReward();
    run(0.1);
  }
  void own(int id, std::vector<double> objectives, double borders = 0) {
    tile(id).isOwned = true;
    tile(id).scoutingPoints = 12;
    tile(id).objectives = std::move(objectives);
    (void)borders;
  }
};

TEST_F(BoardIncomeTest, EachWindowIsPaidOnceAndTimeAwayPaysOnlyTheCurrentOne) {
  startAndPlay();
  at(0, 11, 59);
  EXPECT_EQ(events(), 0) << "a new player's current window counts as paid";
  at(0, 12, 0);
  EXPECT_EQ(events(), 1);
  EXPECT_TRUE(shown("eventReward"));
  closeWindow();
  for (int minute : {1, 30, 59}) at(0, 19, minute);
  at(0, 12, 31);
  EXPECT_EQ(events(), 1);
  at(0, 20, 0);
  EXPECT_EQ(events(), 2);
  closeWindow();
  at(2, 13, 0);
  EXPECT_EQ(events(), 3) << "two days away pay one event";
  closeWindow();
  at(2, 14, 0);
  EXPECT_EQ(events(), 3);
}

TEST_F(BoardIncomeTest, TheNightWindowAfterMidnightBelongsToTheDayBefore) {
  startAndPlay();
  at(0, 21, 0);
  ASSERT_EQ(events(), 1);
  closeWindow();
  at(1, 2, 0);
  EXPECT_EQ(events(), 1) << "the window of 20:00 was paid at 21:00";
  at(1, 4, 0);
  EXPECT_EQ(events(), 2);
  closeWindow();
  at(1, 12, 0);
  EXPECT_EQ(events(), 3);
  closeWindow();
  // Paid after midnight, that night's window leaves the next evening's due.
  at(2, 1, 0);
  EXPECT_EQ(events(), 4);
  closeWindow();
  at(2, 3, 59);
  EXPECT_EQ(events(), 4);
  at(2, 20, 0);
  EXPECT_EQ(events(), 5) << "the evening of the day after is paid";
}

TEST_F(BoardIncomeTest, AnEventWaitsForTheBoardTheOpenWindowAndABattle) {
  startAndPlay();
  for (const char* key : {"help_scouting", "help_SAME_TRIBE"}) store().set(key, "OK");
  openTile(0);
  ASSERT_TRUE(shown("invadeScreen"));
  at(0, 12, 0);
  EXPECT_EQ(events(), 0);
  EXPECT_EQ(flag("delayedEvent"), "YES");
  main().tiles.hideInvadeScreen();
  run(0.5);
  at(0, 12, 1);
  EXPECT_EQ(events(), 1) << "runs at the first minute the board is free";
  EXPECT_EQ(flag("delayedEvent"), "NO");

  // Over the open window a due event waits and the window stays where it is.
  at(0, 20, 0);
  EXPECT_EQ(events(), 1);
  closeWindow();
  main().isBattle = true;
  at(0, 20, 1);
  EXPECT_EQ(events(), 1) << "not while a tile is being fought for";
  main().isBattle = false;
  at(0, 20, 2);
  EXPECT_EQ(events(), 2);
}

TEST_F(BoardIncomeTest, WallsAndTheTutorialLandAreNeverLostAndLostLandPaysNothing) {
  startAndPlay();
  tile(1).TYPE = "RESOURCE";
  own(1, {1});  // a tutorial tile
  tile(7).TYPE = "RESOURCE";
  own(7, {1, 3});
  tile(8).TYPE = "RESOURCE";
  own(8, {1});
  // Surrounded by unowned land on all sides the tile has hostile borders.
  int lostAt = -1;
  for (int e = 0; e < 200 && lostAt < 0; ++e) {
    main().income.processTiles();
    closeWindow();
    if (tile(8).lost) lostAt = e;
  }
  ASSERT_GE(lostAt, 0) << "an unwalled border tile is lost sooner or later";
  EXPECT_GT(tile(8).numBorders, 0u);
  EXPECT_FALSE(tile(1).lost);
  EXPECT_FALSE(tile(7).lost);
  const double gold = player().gold;
  for (int id : {0, 1, 7}) tile(id).isOwned = false;
  main().income.processTiles();
  EXPECT_EQ(player().gold, gold) << "the lost tile pays no income";
  EXPECT_TRUE(tile(8).lost);
  EXPECT_TRUE(view(8).lostGraphics.visible());
}

TEST_F(BoardIncomeTest, ANewPlayersFirstEventsBringAVikingAndThenABooster) {
  startAndPlay();
  main().income.processTiles();
  auto first = main().income.empireReward;
  ASSERT_FALSE(first->CARDS.empty());
  auto* viking = dynamic_cast<UnitCard*>(first->CARDS[0].get());
  ASSERT_TRUE(viking);
  EXPECT_EQ(viking->tier, 1);
  EXPECT_TRUE(viking->profession == "BERSERKER" || viking->profession == "SHAMAN") << viking->profession;
  closeWindow();
  main().income.processTiles();
  auto* booster = dynamic_cast<BoosterCard*>(main().income.empireReward->CARDS[0].get());
  ASSERT_TRUE(booster);
  EXPECT_EQ(booster->tier, 1);
}

TEST_F(BoardIncomeTest, ALongRowOfCardsShowsAMovingSwipeHintUntilItIsDragged) {
  startAndPlay();
  for (int id = 7; id <= 11; ++id) {
    tile(id).TYPE = "UNIT1";
    tile(id).foodPoints = 3;
    own(id, {1, 2, 3});  // walled: never lost, each pays at least one card
  }
  main().income.processTiles();
  ASSERT_GT(main().income.empireReward->CARDS.size(), 4u);
  auto& window = *main().income.eventReward;
  auto& finger = *window.helpSwiper.asContainer()->getChildByName("fingerGraphics");
  EXPECT_TRUE(window.helpSwiper.visible());
  run(1.2);
  EXPECT_LT(finger.x(), 0) << "the finger swipes";
  window.cardList.dispatch("DRAGGING_CHECK", true);
  run(0.5);
  EXPECT_FALSE(window.helpSwiper.visible());
  EXPECT_EQ(store().get("CARDS_DRAGGED_EVENT").text(), "OK");
}

TEST_F(BoardIncomeTest, TheCountdownTakesAMinuteOffWhenHoursRemain) {
  startAndPlay();
  auto shownText = [&] {
    return main().menu->child<DisplayObjectContainer>("eventSymbol").child<TextField>("valueText").text();
  };
  at(0, 11, 0);
  EXPECT_EQ(shownText(), "60" + q("#min"));
  main().stack.close("eventReward");
  at(0, 5, 10);
  EXPECT_EQ(shownText(), "6" + q("#h") + " 49" + q("#min"));
}

}  // namespace
}  // namespace rf
