// The empire overview in the running game: boards 2 and 3 open as the empire grows, the small
// boards show what is held, a tap on one changes the current board, and the back key closes the
// topmost of the screens it knows.
#include "GameFixture.h"

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "model/Tiles/Tile.h"
#include "model/board/BoardReach.h"
#include "model/Social/FriendObject.h"
#include "screens/Empire/Captains.h"
#include "screens/Cards/XpMeter.h"
#include "screens/Tiles/AllyItem.h"
#include "screens/Empire/EmpireScreen.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/Dialog.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

// Grows the player's land on the shown board and follows what this does to the empire overview and
// to the boards that can be entered. ownUntil() changes only the tiles; countOwnedTiles() has to
// run afterwards for a board to unlock. The overview is then opened and its small boards are
// tapped through real input, which either reports a locked board, closes the overview or moves the
// player. Results are read from the store, the dialog text and the small boards' views.
struct EmpireTest : GameFixture {
  // Owns land of the shown board, in id order and never a hazard, until `count` tiles of it
  // (its base included) are held.
  void ownUntil(std::size_t count) {
    auto& board = *main().boardView.currentBoard;
    std::size_t owned = 0;
    for (int id = 0; id < Collection::kTiles; ++id) {
      auto& tile = *board.tileView(id)->tile;
      // Tiles already held count as they are passed, so a second call adds to the first: 39 and
      // then 40 takes one more tile. Hazards are passed over and do not count unless already held.
      if (owned < count && !BoardReach::isHazard(tile)) tile.isOwned = true;
      if (tile.isOwned) ++owned;
    }
    // Fails when more tiles than asked are already held, since land is never given back, or when
    // the board has too little land.
    ASSERT_EQ(owned, count);
  }
  void openEmpire() {
    main().empire.showEmpire();
    settle();
    ASSERT_TRUE(shown("empireScreen"));
    main().stack.close("gameInfo");
    run(1);
  }
  EmpireObjects& small(std::uint32_t n) { return main().empire.empireScreen->boards.board(n); }
  // Presses at the screen position of the small board's origin, so whatever lies on top there
  // could take the tap. This is why openEmpire() closes the help box first.
  void tapSmall(std::uint32_t n) {
    const Point at = small(n).board.localToGlobal({0, 0});
    engine->input().press(at.x, at.y);
    engine->input().release(at.x, at.y);
    settle();
    run(1);
  }
  // Gives an empty text when no dialog is open, so a missing dialog shows up as a failed
  // comparison and not as a crash.
  std::string dialogText() {
    auto* dialog = dynamic_cast<Dialog*>(main().getChildByName("dialog"));
    return dialog ? dialog->feedbackText().text() : "";
  }
  void closeDialog() {
    main().stack.close("dialog");
    run(0.5);
  }
  // Builds the phrase from the same language entry the game uses, so a change of wording does not
  // break the tests.
  std::string expected(std::string_view key, std::string_view x = {}) {
    return popup::fill(LangTool::lookup(key), "[X]", x);
  }
  // The pointer is borrowed from the stored tile. Fetch it again after a board change or a
  // restart, which can replace the tile behind it.
  Tile* stored(std::uint32_t board, int id) {
    return store().get("board" + std::to_string(board) + "_tiles").get("tile" + std::to_string(id)).as<Tile>().get();
  }
};

TEST_F(EmpireTest, TheSecondBoardOpensAtFortyTilesWithOnlyItsBase) {
  startAndPlay();
  // One tile short of the 40 that open board 2, so the locked message below must name 1.
  ownUntil(39);
  main().empire.countOwnedTiles();
  EXPECT_EQ(player().unlockedBoards, std::vector<double>{1});
  openEmpire();
  EXPECT_FALSE(small(2).unlocked);
  EXPECT_FALSE(small(2).captains.visible());
  tapSmall(2);
  EXPECT_EQ(dialogText(), expected("#locked_map", "1")) << "the count still missing";
  EXPECT_EQ(main().boardID, 1);
  closeDialog();
  main().empire.hideEmpire();
  settle();

  ownUntil(40);
  main().empire.countOwnedTiles();
  EXPECT_EQ(player().unlockedBoards, (std::vector<double>{1, 2}));
  EXPECT_EQ(dialogText(), expected("#unlocked_1"));
  const Tile* base = stored(2, 0);
  ASSERT_TRUE(base);
  EXPECT_EQ(base->BOARD_ID, 2);
  EXPECT_EQ(base->TYPE, "BASE");
  // The base's difficulty rises with the board: 4 here, 7 on the third board.
  EXPECT_EQ(base->DIFFICULTY, 4);
  EXPECT_TRUE(base->isOwned);
  EXPECT_EQ(base->scoutingPoints, 12);
  EXPECT_EQ(base->objectives, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(main().boardID, 1) << "unlocking does not move the player";
  closeDialog();

  openEmpire();
  EXPECT_TRUE(small(2).unlocked);
  EXPECT_TRUE(small(2).captains.visible());
  EXPECT_TRUE(small(2).board.tileView(0)->tile);
  // Until the player enters board 2 only its base exists, so the other views have no tile to show.
  for (int id = 1; id < Collection::kTiles; ++id) EXPECT_FALSE(small(2).board.tileView(id)->tile) << id;
  EXPECT_FALSE(small(3).unlocked);
  // The held land still meets the limit after loading, so this also shows that an unlocked board
  // is not announced again. The base pointer above must not be used from here on.
  restart();
  EXPECT_EQ(player().unlockedBoards, (std::vector<double>{1, 2})) << "unlocked once, kept";
  EXPECT_FALSE(shown("dialog"));
}

TEST_F(EmpireTest, ChangingBoardMakesTheNewBoardAndEveryBaseCountsTowardTheThird) {
  startAndPlay();
  ownUntil(40);
  main().empire.countOwnedTiles();
  closeDialog();

  openEmpire();
  tapSmall(1);
  EXPECT_FALSE(shown("empireScreen")) << "the current board's small board just closes the overview";
  EXPECT_EQ(main().boardID, 1);

  openEmpire();
  tapSmall(2);
  settle();
  EXPECT_FALSE(shown("empireScreen"));
  EXPECT_FALSE(shown("loadingArea"));
  EXPECT_EQ(main().boardID, 2);
  EXPECT_EQ(store().get("boardID").real(), 2);
  EXPECT_TRUE(shown("board"));
  const Tile* base = stored(2, 0);
  ASSERT_TRUE(base);
  EXPECT_EQ(base->BOARD_ID, 2);
  EXPECT_EQ(base->TYPE, "BASE");
  EXPECT_TRUE(stored(2, 1)) << "the placeholder gave way to the generated board";
  EXPECT_EQ(main().boardView.currentBoard->tileView(0)->tile.get(), base);
  // Entering the board gives each tribe's ladder its entry; without one a ladder offers no fight.
  for (const auto& tribe : {"2_UNIT1", "2_UNIT2", "2_UNIT3"}) EXPECT_EQ(player().captainsDefeated.count(tribe), 1u);

  // Board 1 holds 60 with its base, board 2 its base and 38 more: 99, one short of the third.
  main().empire.setGameLevel(1);
  settle();
  ownUntil(60);
  // ownUntil() works on the shown board only, so each board has to be made current before its land
  // is set.
  main().empire.setGameLevel(2);
  settle();
  ownUntil(39);
  main().empire.countOwnedTiles();
  // The count spans both boards and includes their bases: 60 and 39. The next tile makes the 100
  // that open board 3.
  EXPECT_EQ(main().boardView.getAllTiles(false).size(), 99u);
  EXPECT_EQ(player().unlockedBoards, (std::vector<double>{1, 2}));
  ownUntil(40);
  main().empire.countOwnedTiles();
  EXPECT_EQ(player().unlockedBoards, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(dialogText(), expected("#unlocked_2"));
  EXPECT_EQ(stored(3, 0)->DIFFICULTY, 7);
}

TEST_F(EmpireTest, TheOverviewShowsHeldLandAndKnownHazardsOnly) {
  startAndPlay();
  auto& board = *main().boardView.currentBoard;
  int hazard = -1;
  // Starting at 7 keeps the hazard clear of tiles 3 and 4, which stand for held and merely scouted
  // land below. If none is found the value stays -1 and the assertion stops the test.
  for (int id = 7; id < Collection::kTiles && hazard < 0; ++id) {
    if (BoardReach::isHazard(*board.tileView(id)->tile)) hazard = id;
  }
  ASSERT_GE(hazard, 0);
  // The hazard is fully scouted but not held, so its showing in the overview comes from the
  // scouting alone.
  board.tileView(hazard)->tile->scoutingPoints = 12;
  board.tileView(3)->tile->isOwned = true;
  openEmpire();
  const Collection& view = small(1).board;
  EXPECT_TRUE(view.tileView(0)->tile);
  EXPECT_TRUE(view.tileView(3)->tile);
  EXPECT_TRUE(view.tileView(hazard)->tile) << "a hazard known to the full";
  EXPECT_FALSE(view.tileView(4)->tile) << "scouted land not held stays covered";
  EXPECT_TRUE(view.tileView(4)->cover.visible());
  EXPECT_FALSE(small(1).board.getChildByName("cloudCollection")) << "no clouds over the small boards";
}

TEST_F(EmpireTest, TilesHeldToTheFullShowTheirAllySlotButTheOverviewDoesNot) {
  startAndPlay();
  auto& board = *main().boardView.currentBoard;
  EXPECT_FALSE(board.tileView(0)->allyItem.visible()) << "the base takes no ally";
  EXPECT_FALSE(board.tileView(9)->allyItem.visible()) << "land not held has no slot";

  TileGraphics& view = *board.tileView(3);
  view.tile->isOwned = true;
  view.tile->objectives = {1, 3};
  // Changes to a tile reach its view only through this call, so it follows each change before the
  // checks.
  view.updateGraphics();
  EXPECT_FALSE(view.allyItem.visible()) << "two objectives give no slot";
  view.tile->objectives = {1, 2, 3};
  view.updateGraphics();
  EXPECT_TRUE(view.allyItem.visible());
  EXPECT_TRUE(view.allyItem.addGfx.visible()) << "a free slot";
  EXPECT_FALSE(view.allyItem.showsAlly());
  view.tile->friendObject = std::make_shared<FriendObject>();
  view.tile->friendObject->playerAvatar = "Avatar_3";
  view.tile->friendObject->xp = 5000;
  view.updateGraphics();
  EXPECT_TRUE(view.allyItem.visible());
  EXPECT_FALSE(view.allyItem.addGfx.visible());
  EXPECT_TRUE(view.allyItem.showsAlly());
  EXPECT_TRUE(view.allyItem.xpMeter().visible());
  // The ally is still set on the tile here; being lost outweighs it.
  view.tile->lost = true;
  view.updateGraphics();
  EXPECT_FALSE(view.allyItem.visible()) << "a lost tile's ally is gone";

  openEmpire();
  EXPECT_FALSE(small(1).board.tileView(0)->allyItem.visible());
}

TEST_F(EmpireTest, TheBackKeyClosesTheTopmostScreenOfItsListOnly) {
  startAndPlay();
  openEmpire();
  main().captains.showCaptains(1, "1");
  ASSERT_TRUE(shown("captainScreen"));
  main().stack.navigateBack();
  settle();
  EXPECT_FALSE(shown("captainScreen"));
  EXPECT_TRUE(shown("empireScreen"));
  // The pointer must be dropped as well as the screen, or later code would take the ladder for
  // open.
  EXPECT_FALSE(main().captains.captainScreen);

  // Set by hand, with no real battle running, and taken back below so the key works again for the
  // remaining steps.
  main().isBattle = true;
  main().stack.navigateBack();
  EXPECT_TRUE(shown("empireScreen")) << "nothing during a battle";
  main().isBattle = false;

  main().stack.navigateBack();
  settle();
  EXPECT_FALSE(shown("empireScreen"));
  EXPECT_FALSE(main().empire.empireScreen);
  EXPECT_TRUE(shown("board"));
  main().stack.navigateBack();
  settle();
  EXPECT_TRUE(shown("board")) << "with none of the list open the key does nothing";
  // The fake application counts requests to quit; the back key on the bare board must not make
  // one.
  EXPECT_EQ(fakes.application.exitRequests, 0);

  main().highscores.showHighscores();
  ASSERT_TRUE(shown("highscoresScreen"));
  main().stack.navigateBack();
  settle();
  EXPECT_FALSE(shown("highscoresScreen"));
  EXPECT_FALSE(main().highscores.highscoresScreen) << "closed through its own hide, so it is forgotten";
}

}  // namespace
}  // namespace rf
