// The developer's debug bar and the board calls it makes: card grants, an income event at once,
// a reset to a new game, and an ally that leaves the list losing its marker on the shown board.
#include <gtest/gtest.h>

#include "BoardTestKit.h"
#include "model/AlbumAchievements.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Social/FriendObject.h"
#include "screens/Tiles/AllyItem.h"
#include "ui/popups/DebugBar.h"

namespace rf {
namespace {

// Drives the developer's debug bar on a running game and checks what comes back on the board, in
// the store and in the player's cards. openBar() brings the bar up and hands it over, the tests
// then press a button or dispatch its debug event, and a short run lets the answer appear. A test
// must open the bar again for another action, because an action closes it. Two tests skip the bar
// and call the income and save code directly.
struct DebugBarTest : BoardTestKit {
  DebugBar& openBar() {
    main().board.showDebug();
    run(0.1);
    EXPECT_TRUE(shown("debugBar"));
    return *main().debugBar;
  }
  // Sums four card lists, so the difference before and after a grant is right whichever of these
  // kinds the cards are.
  std::size_t cardCount() {
    const auto& c = *player().cards;
    return c.unitCards.size() + c.itemCards.size() + c.boosterCards.size() + c.chestCards.size();
  }
};

TEST_F(DebugBarTest, CardGrantsCloseTheBarAndShowTheCardsGiven) {
  startAndPlay();
  for (auto [type, amount] : {std::pair{"cards10", 10u}, std::pair{"cards50", 50u}}) {
    SCOPED_TRACE(type);
    const std::size_t before = cardCount();
    DebugBar& bar = openBar();
    bar.debugType = type;
    bar.dispatch(DebugBar::kDebug);
    // main().debugBar is empty after this run, so bar must not be used below it.
    run(0.1);
    EXPECT_FALSE(shown("debugBar"));
    EXPECT_FALSE(main().debugBar);
    EXPECT_TRUE(shown("cardListPopup"));
    EXPECT_EQ(cardCount(), before + amount);
    // Without this the popup of the first grant could still be up and satisfy the check in the
    // second round.
    main().battle.hideCardListPopup();
    run(0.1);
  }
}

TEST_F(DebugBarTest, TheEventButtonPaysAnIncomeEventNowWithoutTakingTheWindow) {
  startAndPlay();
  const Value hour = store().get("globalHour");
  const Value day = store().get("globalDay");
  press(openBar().child("eventBtn"));
  EXPECT_FALSE(shown("debugBar"));
  EXPECT_TRUE(shown("eventReward"));
  EXPECT_EQ(store().get("numEvents").real(0), 1);
  EXPECT_EQ(store().get("globalHour").real(-1), hour.real(-1)) << "the window of now is still to be paid";
  EXPECT_EQ(store().get("globalDay").real(-1), day.real(-1));
}

TEST_F(DebugBarTest, AnIncomeEventCountsItsVikingsIntoTheAlbum) {
  startAndPlay();
  main().income.free_event();
  run(0.1);
  ASSERT_TRUE(shown("eventReward"));
  const auto& cards = main().income.empireReward->CARDS;
  ASSERT_FALSE(cards.empty()) << "a new player's first event brings a viking";
  const auto* viking = dynamic_cast<const UnitCard*>(cards.front().get());
  ASSERT_TRUE(viking);
  // At least one rather than exactly one, because the event may bring further cards of the same
  // kind.
  EXPECT_GE(player().albumAchievements->get(AlbumAchievements::nameOf(viking->tier, viking->unitType,
                                                                      viking->profession)),
            1u);
}

TEST_F(DebugBarTest, ResetStartsANewGameWithTheGuidedTutorial) {
  startAndPlay();
  player().gold = 123456;
  tile(3).isOwned = true;
  main().save.saveGame();
  // A key outside the player's record, to show that the reset reaches more than the player.
  store().set("help_HAZARD", "OK");
  press(openBar().child("resetBtn"));
  run(1);
  EXPECT_FALSE(shown("debugBar"));
  EXPECT_NE(player().gold, 123456);
  EXPECT_FALSE(store().has("help_HAZARD")) << "the whole store is cleared";
  EXPECT_FALSE(tile(3).isOwned) << "a new board";
  // startAndPlay() had stored tutorial_SKIP; the reset clears that too, so the tutorial runs from
  // its first step.
  EXPECT_EQ(main().tutorialStep, "LAND");
  EXPECT_TRUE(store().has("player")) << "the new game is saved";
}

TEST_F(DebugBarTest, AnAllyThatLeftTheListLeavesItsMarkerOnTheShownBoard) {
  startAndPlay();
  auto ally = std::make_shared<FriendObject>();
  ally->playerGUID = "A";
  ally->playerAvatar = "Avatar_3";
  tile(3).isOwned = true;
  tile(3).scoutingPoints = 12;
  tile(3).objectives = {1, 2, 3};
  tile(3).friendObject = ally;
  view(3).updateGraphics();
  ASSERT_TRUE(view(3).allyItem.showsAlly());
  main().friendObjects.clear();
  // No updateGraphics() follows, so this call itself has to bring the shown tile up to date.
  main().save.checkFriendObjects();
  EXPECT_FALSE(tile(3).friendObject);
  EXPECT_FALSE(view(3).allyItem.showsAlly());
  EXPECT_TRUE(view(3).allyItem.addGfx.visible()) << "the slot is free again";
}

}  // namespace
}  // namespace rf
