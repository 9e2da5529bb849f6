// The tile panel in the running game: opened by a tap once the board has zoomed onto the tile,
// filled by the tile's state, feeding food, switching a barracks to gold, the once-only hints
// above the panel, and closing with the board's zoom back.
#include <gtest/gtest.h>

#include "BoardTestKit.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "screens/Tiles/IncomeItems.h"
#include "screens/Tiles/InvadeScreen.h"
#include "screens/Tiles/Objectives.h"
#include "ui/Buttons/CostButton.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

// Opens the invade panel on tiles whose records were rewritten for the case and checks what it
// shows and what it writes back. A case changes the record first, then refreshes the view through
// own() or makeReachable(), and then opens the panel, either by a tap that waits for the zoom or
// by calling showInvadeScreen() directly. Hints are marked as seen beforehand where their boxes
// would get in the way. Player and tile share no state with the panel's buttons beyond food,
// points and the tile's own fields.
struct BoardTileTest : BoardTestKit {
  // Valid while the panel is open: the pointer is empty after closing, so take the panel anew
  // after each opening.
  InvadeScreen& panel() { return *main().invadeScreen; }
  void closePanel() {
    panel().closeBtn.dispatch(popup::kCloseWindow, true);
    run(0.5);
  }
  // Makes the tile a known one of the player's, holding the given objectives. Set TYPE and
  // DIFFICULTY before calling this, since the view is initialised from the record here.
  void own(int id, std::vector<double> objectives) {
    tile(id).isOwned = true;
    tile(id).scoutingPoints = 12;
    tile(id).objectives = std::move(objectives);
    view(id).init(view(id).tile, false, main().player);
  }
  // A hint whose key holds "OK" counts as seen and stays away. The keys go into the running game's
  // store, so play must have started.
  void dropHints() {
    for (const char* key : {"help_scouting", "help_SAME_TRIBE", "help_more_income", "help_recommended"}) {
      store().set(key, "OK");
    }
  }
};

TEST_F(BoardTileTest, ATapZoomsOntoTheTileOpensItsPanelAndClosingZoomsBack) {
  startAndPlay();
  dropHints();
  // One point below the 12 at which a tile becomes known, so the header still hides its kind.
  makeReachable(3, 11);
  const double scale = board().scaleX();
  openTile(3);
  ASSERT_TRUE(shown("invadeScreen"));
  EXPECT_FALSE(main().boardActive) << "the board is locked while the panel is open";
  EXPECT_EQ(panel().headerText.text(), q("#unexplored_land"));
  EXPECT_FALSE(panel().incomeItems.visible());
  EXPECT_TRUE(panel().scoutBtn.visible());
  EXPECT_EQ(panel().objectives.selectedObjective, 1);
  closePanel();
  EXPECT_FALSE(shown("invadeScreen"));
  EXPECT_FALSE(main().invadeScreen);
  EXPECT_TRUE(main().boardActive);
  EXPECT_DOUBLE_EQ(board().scaleX(), scale) << "back at the scale it had";
}

TEST_F(BoardTileTest, TheHeaderNamesTheTileOnceItIsKnown) {
  startAndPlay();
  dropHints();
  // The digit at the end of a type has no say in the header: UNIT2 is a barracks and BOOSTER3 a
  // runestone.
  struct Case {
    const char* type;
    const char* key;
  } cases[] = {{"FARM", "#farm"},         {"UNIT2", "#barracks"},    {"BLANK1", "#dungeon"},
               {"BOOSTER3", "#runestone"}, {"MASTERY", "#battlegrounds"}, {"RESOURCE", "#gold_mine"}};
  for (const auto& c : cases) {
    tile(3).TYPE = c.type;
    makeReachable(3, 12);
    main().tiles.showInvadeScreen(view(3).tile);
    EXPECT_EQ(panel().headerText.text(), q(c.key)) << c.type;
    EXPECT_TRUE(panel().incomeItems.visible()) << c.type;
    EXPECT_FALSE(panel().scoutBtn.visible()) << c.type;
    // Closing on each pass makes the next opening fill a new panel from the changed type.
    main().tiles.hideInvadeScreen(true);
    run(0.1);
  }
}

TEST_F(BoardTileTest, FoodGoesOnAndOnlyFoodPutOnThisOpeningComesBack) {
  startAndPlay();
  dropHints();
  tile(1).TYPE = "RESOURCE";
  own(1, {1});
  tile(1).foodPoints = 2;
  player().foodPoints = 1;
  openTile(1);
  ASSERT_TRUE(panel().plusBtn.visible());
  EXPECT_FALSE(panel().minusBtn.visible());
  press(panel().plusBtn);
  EXPECT_EQ(tile(1).foodPoints, 3u);
  EXPECT_EQ(player().foodPoints, 0);
  // The third food fills the tile, so plus disappears, and minus is not offered even for the piece
  // just put on. An empty supply alone would leave plus visible but disabled, as the end of this
  // test shows.
  EXPECT_FALSE(panel().plusBtn.visible());
  EXPECT_FALSE(panel().minusBtn.visible());
  closePanel();
  EXPECT_EQ(store().get("board1_tiles").get("tile1").as<Tile>()->foodPoints, 3u) << "saved on close";
  openTile(1);
  EXPECT_FALSE(panel().minusBtn.visible()) << "food from an earlier opening stays";
  closePanel();

  tile(1).foodPoints = 0;
  player().foodPoints = 5;
  openTile(1);
  press(panel().plusBtn);
  press(panel().plusBtn);
  press(panel().minusBtn);
  press(panel().minusBtn);
  EXPECT_TRUE(panel().minusBtn.visible()) << "once shown, minus stays";
  // Two on and two off have brought the tile from 0 to 2 and back, and the player from 5 to 3 and
  // back. This third press finds nothing left to return and must change neither count.
  press(panel().minusBtn);
  EXPECT_EQ(tile(1).foodPoints, 0u);
  EXPECT_EQ(player().foodPoints, 5);

  closePanel();
  player().foodPoints = 0;
  openTile(1);
  EXPECT_EQ(panel().plusBtn.currentLabel(), "disabled");
  // The disabled label is a look only: the button still hears the press and answers with the
  // dialog.
  press(panel().plusBtn);
  EXPECT_EQ(dialogText(), q("#more_food")) << "without food, plus asks for more";
  EXPECT_EQ(tile(1).foodPoints, 0u);
}

TEST_F(BoardTileTest, OnlyABarracksBelowTheUnlockedBoardsOffersTheGoldSwitch) {
  startAndPlay();
  dropHints();
  // The tile lies on board 1, so a barracks needs board 2 unlocked as well before the switch is
  // offered. Other kinds do not get it however many boards are open.
  struct Case {
    const char* type;
    std::vector<double> boards;
    bool offered;
  } cases[] = {{"UNIT1", {1}, false}, {"UNIT1", {1, 2}, true}, {"RESOURCE", {1, 2, 3}, false},
               {"FARM", {1, 2, 3}, false}};
  for (const auto& c : cases) {
    tile(2).TYPE = c.type;
    tile(2).DIFFICULTY = 1;
    own(2, {1});
    player().unlockedBoards = c.boards;
    main().tiles.showInvadeScreen(view(2).tile);
    EXPECT_EQ(panel().cancelBtn.visible(), c.offered) << c.type << " " << c.boards.size();
    EXPECT_EQ(panel().helpCancelBtn.visible(), c.offered);
    main().tiles.hideInvadeScreen(true);
  }
  // The loop left tile 2 a farm with three boards unlocked, so the offered case is set up again.
  tile(2).TYPE = "UNIT1";
  player().unlockedBoards = {1, 2};
  main().tiles.showInvadeScreen(view(2).tile);
  press(panel().cancelBtn);
  EXPECT_TRUE(tile(2).cancelled);
  EXPECT_GT(panel().cancelBtn.tintStrength(), 0);
  EXPECT_EQ(panel().incomeItems.currentLabel(), "RESOURCE") << "a switched barracks pays gold";
  EXPECT_TRUE(panel().tileUpdated);
}

TEST_F(BoardTileTest, ACompleteTileRefusesTheInvasionAndSpendsNothing) {
  startAndPlay();
  dropHints();
  openTile(0);
  ASSERT_TRUE(panel().checkmarkInvade.visible()) << "the base holds all three";
  // More than enough points, so the refusal can come from the completed objectives alone.
  player().ap = 40;
  press(panel().invadeBtn);
  EXPECT_EQ(dialogText(), q("#objectives_completed"));
  EXPECT_EQ(player().ap, 40);
  main().stack.close("dialog");
  // With too few points the shortage is reported first, although the tile is still complete.
  player().ap = 10;
  press(panel().invadeBtn);
  EXPECT_TRUE(shown("refillScreen"));
}

TEST_F(BoardTileTest, TheTutorialShowsNoCostButStillNeedsThePoints) {
  startAndPlay();
  dropHints();
  makeReachable(3, 0);
  player().ap = 10;
  main().tiles.showInvadeScreen(view(3).tile, true);
  EXPECT_EQ(panel().invadeBtn.child<TextField>("apCost").text(), "");
  EXPECT_FALSE(panel().invadeBtn.isEnabled);
  // isEnabled is false here, yet the press is still handled and leads to the refill, so the
  // tutorial does not get round the cost.
  press(panel().invadeBtn);
  EXPECT_TRUE(shown("refillScreen"));
}

TEST_F(BoardTileTest, TheScoutingHintShowsOnceForATileWithoutPoints) {
  startAndPlay();
  // A single point is enough to hold the hint back. This opening must not mark it as seen, or the
  // one at zero points below would stay silent.
  makeReachable(3, 1);
  openTile(3);
  EXPECT_FALSE(shown("dialog")) << "a tile with a point gives no hint";
  closePanel();
  makeReachable(3, 0);
  openTile(3);
  EXPECT_EQ(dialogText(), q("#scouting_text"));
  // A higher child index is drawn later and so lies on top.
  EXPECT_GT(indexOf("dialog"), indexOf("invadeScreen"));
  main().stack.close("dialog");
  closePanel();
  openTile(3);
  EXPECT_FALSE(shown("dialog"));
}

TEST_F(BoardTileTest, TheOnceOnlyHintsOpenAboveThePanel) {
  startAndPlay();
  // Two of the four hints are silenced, which leaves the income and the recommendation hints to
  // appear.
  store().set("help_scouting", "OK");
  store().set("help_SAME_TRIBE", "OK");
  // A walled, fed barracks is expected to give more than one card.
  tile(2).TYPE = "UNIT1";
  own(2, {1, 2, 3});
  tile(2).foodPoints = 3;
  for (int i = 0; i < 31; ++i) player().cards->addCard(std::make_shared<UnitCard>());
  openTile(2);
  ASSERT_TRUE(shown("dialog"));
  EXPECT_EQ(dialogText(), q("#cards_income_text"));
  EXPECT_GT(indexOf("dialog"), indexOf("invadeScreen"));
  EXPECT_TRUE(panel().recommendedBox.visible());
  // The help box comes after the dialog, so it gets more time before it is looked for.
  run(0.4);
  ASSERT_TRUE(shown("gameInfo"));
  EXPECT_GT(indexOf("gameInfo"), indexOf("invadeScreen"));
  EXPECT_EQ(flag("help_more_income"), "OK");
  EXPECT_EQ(flag("help_recommended"), "OK");
}

TEST_F(BoardTileTest, TheTileHelpTellsTheRuleOfItsKind) {
  startAndPlay();
  dropHints();
  tile(3).TYPE = "MASTERY";
  tile(3).DIFFICULTY = 4;
  makeReachable(3, 12);
  main().tiles.showInvadeScreen(view(3).tile);
  const std::string text = panel().helpText();
  EXPECT_NE(text.find(q("#tile_mastery")), std::string::npos);
  EXPECT_NE(text.find(q("#objective_first") + ": +3 " + q("#mastery_points") + "."), std::string::npos) << text;
  main().tiles.hideInvadeScreen(true);
  // Back to 11 points the tile is unknown again, and the help turns to scouting instead of giving
  // away that it is a battleground.
  makeReachable(3, 11);
  main().tiles.showInvadeScreen(view(3).tile);
  EXPECT_EQ(panel().helpText(), q("#scout_text2"));
}

}  // namespace
}  // namespace rf
