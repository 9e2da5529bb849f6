// Scouting in the running game: a point a minute up to a known tile, made up after time away,
// still under the clock penalty, and moved from tile to tile.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "model/Tiles/Tile.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/MobSetup.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/MenuItems/SkillMeter.h"

namespace rf {
namespace {

// Scouts tiles by moving the game's clock with run() or away() and reading the points afterwards.
// scoutTile() sets the target and its meter, and whole minutes then add points until the tile has
// twelve. Helpers reach one tile from three sides: tile() the live model, view() its graphics and
// stored() the saved copy.
struct ScoutingTest : GameFixture {
  std::shared_ptr<Tile> tile(int id) { return main().boardTiles.get("tile" + std::to_string(id)).as<Tile>(); }
  TileGraphics& view(int id) { return *main().boardView.currentBoard->tileView(id); }
  double stored(int id) {
    return store().get("board1_tiles").get("tile" + std::to_string(id)).as<Tile>()->scoutingPoints;
  }
};

TEST_F(ScoutingTest, APointAMinuteUntilTheTileIsKnown) {
  startAndPlay();
  main().scouting.scoutTile(*tile(7));
  EXPECT_EQ(flag("scoutingActive"), "YES");
  EXPECT_EQ(store().get("scoutingID").real(), 7);
  EXPECT_TRUE(view(7).scoutingMeter.visible());
  run(59);
  EXPECT_EQ(tile(7)->scoutingPoints, 0) << "the first point a whole minute after the order";
  // Completes six minutes from the order: 59 + 301 = 360 seconds, hence 6 points.
  run(6 * 60 - 59);
  EXPECT_EQ(tile(7)->scoutingPoints, 6);
  EXPECT_TRUE(view(7).mobSetup.visible()) << "the guards show from half way";
  run(6 * 60);
  EXPECT_EQ(tile(7)->scoutingPoints, 12);
  EXPECT_EQ(flag("scoutingActive"), "NO");
  EXPECT_FALSE(view(7).scoutingMeter.visible());
  EXPECT_EQ(stored(7), 12) << "flushed with the end";
  run(5 * 60);
  EXPECT_EQ(tile(7)->scoutingPoints, 12);
}

TEST_F(ScoutingTest, ATileKnownMeanwhileNeverPassesTwelve) {
  startAndPlay();
  main().scouting.scoutTile(*tile(8));
  // Written behind the scouting's back; the next minute has to notice the full tile and stop, not
  // add a thirteenth point.
  tile(8)->scoutingPoints = 12;  // revealed by an invasion under way
  run(61);
  EXPECT_EQ(tile(8)->scoutingPoints, 12);
  EXPECT_EQ(flag("scoutingActive"), "NO");
}

TEST_F(ScoutingTest, TimeAwayIsMadeUpToOneWholeScouting) {
  startAndPlay();
  main().scouting.scoutTile(*tile(9));
  // 320 seconds hold five whole minutes; the odd 20 give no point.
  away(5 * 60 + 20);
  EXPECT_EQ(tile(9)->scoutingPoints, 5);
  EXPECT_EQ(flag("scoutingActive"), "YES");
  // Three hours would be 180 points, but the tile stops at 12.
  away(3 * 3600);
  EXPECT_EQ(tile(9)->scoutingPoints, 12);
  EXPECT_EQ(flag("scoutingActive"), "NO");
}

TEST_F(ScoutingTest, NothingMovesUnderTheClockPenaltyAndTargetsMove) {
  startAndPlay();
  main().scouting.scoutTile(*tile(10));
  run(2 * 60);
  main().penaltyActive = true;
  run(3 * 60);
  // Five minutes have passed, yet only the two before the penalty count.
  EXPECT_EQ(tile(10)->scoutingPoints, 2);
  main().penaltyActive = false;
  main().scouting.scoutTile(*tile(11));
  EXPECT_FALSE(view(10).scoutingMeter.visible());
  run(60);
  EXPECT_EQ(tile(10)->scoutingPoints, 2) << "the old target keeps its points";
  EXPECT_EQ(tile(11)->scoutingPoints, 1);
}

}  // namespace
}  // namespace rf
