// Invading and taking tiles in the running game: the invasion from the tile panel reveals the
// tile and opens the battle preparation, a hazard ends it at once, and a won battle takes the
// tile with its objective and its own reward; the runestones' list follows the stored boards.
#include <gtest/gtest.h>

#include "BoardTestKit.h"
#include "model/Cards/ChestCard.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "screens/Prepare/PrepareScreen.h"
#include "screens/Tiles/InvadeScreen.h"
#include "screens/Tiles/MobSetup.h"
#include "screens/Tiles/Objectives.h"
#include "ui/Buttons/CostButton.h"

namespace rf {
namespace {

// Prepares tiles of the running game by writing their type, points and objectives directly, then
// takes one of two paths. An invasion goes through the tile panel's button and is judged by the
// action points spent, the tile's scouting points and whether a battle preparation opened. A won
// battle skips the fight and goes straight to taking the tile, judged by the reward returned and
// the objectives recorded.
struct BoardInvasionTest : BoardTestKit {
  // Marks four helps as already seen. The hazard help is not among them, so a test's first hazard
  // still brings it up unless the test marks it too.
  void startQuiet() {
    startAndPlay();
    for (const char* key : {"help_scouting", "help_SAME_TRIBE", "help_more_income", "help_recommended"}) {
      store().set(key, "OK");
    }
  }
  void invade(int id) {
    main().tiles.showInvadeScreen(view(id).tile);
    // The press is dispatched on the button itself, so nothing lying above it on screen can catch
    // it.
    MouseEvent press(events::MouseDown, {0, 0});
    main().invadeScreen->invadeBtn.dispatch(press);
    run(0.1);
  }
  // The battle flow's end of a won tile battle for `objective`.
  std::shared_ptr<Reward> win(int id, double objective) {
    main().battle.battleTile = view(id).tile;
    main().battle.currentObjective = objective;
    // takeTile gets only a reward, so the tile and objective must be set on the battle first. The
    // reward starts empty, which means whatever the tests find in it was added by taking the tile.
    return main().invasion.takeTile(std::make_shared<Reward>());
  }
  std::size_t chests(const Reward& r) {
    std::size_t n = 0;
    for (const auto& c : r.CARDS) n += dynamic_cast<ChestCard*>(c.get()) != nullptr;
    return n;
  }
};

TEST_F(BoardInvasionTest, AnInvasionRevealsTheTileOpensThePreparationAndCharges) {
  startQuiet();
  struct Case {
    double points;
    // Whether the defenders are previewed follows the points held before the invasion: 3 hides
    // them and 8 shows them, although both tiles stand at 12 afterwards.
    bool factionsShown;
  } cases[] = {{3, false}, {8, true}};
  for (const auto& c : cases) {
    tile(3).TYPE = "FARM";
    tile(3).scoutingPoints = c.points;
    player().ap = 60;
    invade(3);
    EXPECT_EQ(tile(3).scoutingPoints, 12) << "known from now on, whatever the battle gives";
    EXPECT_FALSE(shown("invadeScreen"));
    ASSERT_TRUE(main().battle.prepareScreen) << c.points;
    EXPECT_EQ(main().battle.prepareScreen->mobSetup.visible(), c.factionsShown) << c.points;
    EXPECT_TRUE(main().isBattle);
    // 60 points less the invasion's 25.
    EXPECT_EQ(player().ap, 35);
    EXPECT_EQ(main().battle.battleTile, view(3).tile);
    EXPECT_EQ(main().battle.currentObjective, 1);
    // The preparation is taken down by hand and the battle flag cleared, so the next case starts
    // from a free board.
    main().removeChild(main().battle.prepareScreen.get());
    main().battle.prepareScreen.reset();
    main().isBattle = false;
  }
}

TEST_F(BoardInvasionTest, TheFirstHazardIsFreeWithItsHelpAndLaterOnesCostFifteen) {
  startQuiet();
  for (int id : {3, 4}) {
    tile(id).TYPE = "HAZARD1";
    tile(id).scoutingPoints = 2;
  }
  player().ap = 50;
  invade(3);
  EXPECT_EQ(player().ap, 50);
  EXPECT_TRUE(shown("gameInfo"));
  EXPECT_EQ(flag("help_HAZARD"), "OK");
  EXPECT_FALSE(main().battle.prepareScreen) << "a hazard is no battle";
  EXPECT_FALSE(tile(3).isOwned);
  // Closed here so that the check after the second hazard can only see a newly opened help.
  main().stack.close("gameInfo");
  run(0.5);
  invade(4);
  // The second hazard takes 15 from the untouched 50.
  EXPECT_EQ(player().ap, 35);
  EXPECT_FALSE(shown("gameInfo"));
}

TEST_F(BoardInvasionTest, AHazardStopsScoutingOnlyWhenItIsTheTarget) {
  startQuiet();
  store().set("help_HAZARD", "OK");
  tile(3).TYPE = "HAZARD2";
  tile(3).scoutingPoints = 4;
  player().ap = 100;
  // The same id on another board is another tile.
  main().scouting.scoutTile(tile(3));
  // Overwrites only the stored board of the scouting target. The id still matches tile 3, so the
  // board alone keeps the scouting active.
  store().set("scoutingBoardID", 2);
  invade(3);
  EXPECT_EQ(flag("scoutingActive"), "YES");
  // The invasion left the tile at 12, so it is put back to 4 before being scouted again.
  tile(3).scoutingPoints = 4;
  main().scouting.scoutTile(tile(3));
  invade(3);
  EXPECT_EQ(flag("scoutingActive"), "NO");
  EXPECT_EQ(tile(3).scoutingPoints, 12);
}

TEST_F(BoardInvasionTest, ADungeonPaysAChestForItsFirstAndThirdObjective) {
  startQuiet();
  tile(7).TYPE = "BLANK1";
  // First and third mean the order of winning, not the objective's number: objective 2 is won
  // first and pays, 1 comes second and pays nothing, 3 completes the set and pays.
  EXPECT_EQ(chests(*win(7, 2)), 1u);
  EXPECT_TRUE(tile(7).isOwned);
  EXPECT_EQ(chests(*win(7, 1)), 0u);
  EXPECT_EQ(chests(*win(7, 3)), 1u);
  EXPECT_EQ(tile(7).objectives, (std::vector<double>{2, 1, 3}));

  // The tutorial's dungeon pays chests of fixed tiers.
  ASSERT_EQ(tile(5).TYPE.rfind("BLANK", 0), 0u);
  auto first = win(5, 1);
  ASSERT_EQ(chests(*first), 1u);
  EXPECT_EQ(first->CARDS.back()->tier, 0);
  // Its reward is not looked at, but without this win the next one would be the second and not the
  // third.
  win(5, 2);
  auto last = win(5, 3);
  ASSERT_EQ(chests(*last), 1u);
  EXPECT_EQ(last->CARDS.back()->tier, 1);
}

TEST_F(BoardInvasionTest, TypeRewardsOfTheOtherKinds) {
  startQuiet();
  tile(7).TYPE = "FARM";
  EXPECT_EQ(win(7, 1)->FOOD_POINTS, 2u);
  tile(8).TYPE = "MASTERY";
  tile(8).DIFFICULTY = 1;
  // Objective 3 is the first one won here, so it pays the points.
  EXPECT_EQ(win(8, 3)->MASTERY_POINTS, 2u);
  EXPECT_EQ(win(8, 1)->MASTERY_POINTS, 0u) << "the second objective pays no type reward";
  tile(9).TYPE = "RESOURCE";
  const auto gold = win(9, 1);
  EXPECT_TRUE(gold->CARDS.empty());
  EXPECT_EQ(gold->FOOD_POINTS + gold->MASTERY_POINTS, 0u);
}

TEST_F(BoardInvasionTest, ARunestoneCountsHalfUntilItsThirdObjectiveAndIsKnownAfterALoad) {
  startQuiet();
  tile(7).TYPE = "BOOSTER3";
  EXPECT_EQ(win(7, 1)->TILE_BOOSTER, "BOOSTER3");
  EXPECT_DOUBLE_EQ(player().getTileBoostUnitARMORY(), 0.03);
  win(7, 2);
  win(7, 3);
  EXPECT_DOUBLE_EQ(player().getTileBoostUnitARMORY(), 0.06);
  main().save.saveGame();
  restart();
  ASSERT_EQ(player().tileBoosters.size(), 1u);
  // Compares pointers, so an equal copy of the tile would fail; the list must share the board's
  // record.
  EXPECT_EQ(player().tileBoosters[0], view(7).tile) << "the list holds the board's own record after a load";
  // A runestone taken by a restore or an older save counts from the load on.
  player().tileBoosters.clear();
  // Saves with the list emptied while the tile stays owned with three objectives, so the boost
  // after the restart has to be rebuilt from the board.
  main().save.saveGame();
  restart();
  EXPECT_DOUBLE_EQ(player().getTileBoostUnitARMORY(), 0.06);
}

TEST_F(BoardInvasionTest, ARetakeBattleClearsTheLossAndKeepsTheObjectives) {
  startQuiet();
  tile(7).TYPE = "RESOURCE";
  tile(7).isOwned = true;
  tile(7).lost = true;
  tile(7).objectives = {1, 2};
  // Objective 4 clears the loss but is not added to the objectives.
  const auto reward = win(7, 4);
  EXPECT_FALSE(tile(7).lost);
  EXPECT_EQ(tile(7).objectives, (std::vector<double>{1, 2}));
  EXPECT_TRUE(reward->CARDS.empty());
}

TEST_F(BoardInvasionTest, TheTutorialInvasionIsFreeAndStillSaves) {
  startQuiet();
  tile(3).TYPE = "FARM";
  // 10 points would not cover the usual 25, so an unchanged count shows that nothing was charged.
  player().ap = 10;
  main().tiles.showInvadeScreen(view(3).tile, true);
  main().invasion.invadeTile(nullptr, true);
  EXPECT_EQ(player().ap, 10);
  EXPECT_TRUE(main().battle.prepareScreen);
  // Reads the stored record and not the tile in memory, which would show 12 even without a save.
  EXPECT_EQ(store().get("board1_tiles").get("tile3").as<Tile>()->scoutingPoints, 12) << "saved";
}

}  // namespace
}  // namespace rf
