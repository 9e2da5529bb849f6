// The board view over the real designed layouts: a board generated from each layout's markers,
// the marker clip gone after reading, the tap test, and which view a stage point falls on.
#include <gtest/gtest.h>

#include <set>

#include "TilesFixture.h"
#include "engine/display/DisplayEvents.h"
#include "model/board/BoardGenerator.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"

namespace rf {
namespace {

// The position and scale put the board under the stage point (640, 360) that the tap test presses.
// The tile views exist without a call to init, which the tests that need no markers rely on.
struct BoardView : TilesFixture {
  std::shared_ptr<Collection> board = make<Collection>("Collection");
  BoardView() {
    board->setPosition(642.7, 363);
    board->setScale(0.68);
  }
};

TEST_F(BoardView, EachLayoutGeneratesAFullBoard) {
  const std::set<std::string> kinds = {"BASE",     "UNIT1",    "UNIT2",    "UNIT3",    "RESOURCE", "FARM",
                                       "MASTERY",  "BLANK1",   "BLANK2",   "BLANK3",   "BOOSTER1", "BOOSTER2",
                                       "BOOSTER3", "BOOSTER4", "BOOSTER5", "HAZARD1",  "HAZARD2",  "HAZARD3"};
  for (int b = 1; b <= 3; ++b) {
    SCOPED_TRACE(b);
    board->init(b);
    ASSERT_TRUE(board->getChildByName(Collection::kMarkerClip));
    // The generator reads the marker clip that init brought in, so it has to run before
    // removeObjects takes the clip away.
    const Value tiles{BoardGenerator::generate(b, board->viewIds(), board->markers())};
    board->removeObjects();
    EXPECT_FALSE(board->getChildByName(Collection::kMarkerClip)) << "markers neither show nor take input";
    // Ids run from 0 to 92 without a gap, and the lookup by name fails the test at the first
    // missing one.
    for (int id = 0; id < 93; ++id) {
      auto t = tiles.get("tile" + std::to_string(id)).as<Tile>();
      ASSERT_TRUE(t) << id;
      EXPECT_TRUE(kinds.count(t->TYPE)) << id << ": " << t->TYPE;
      EXPECT_GE(t->DIFFICULTY, 1) << id;
      EXPECT_LE(t->DIFFICULTY, 9) << id;
      if (t->TYPE.find("HAZARD") != std::string::npos) {
        EXPECT_EQ(t->DIFFICULTY, 1) << id;
      }
    }
    EXPECT_EQ(tiles.get("tile0").as<Tile>()->TYPE, "BASE");
  }
}

TEST_F(BoardView, PicksTheTileUnderAStagePointByItsShape) {
  const TileGraphics* base = board->tileView(0);
  const Point centre = base->localToGlobal({200, 173});
  EXPECT_EQ(board->tileAt(centre.x, centre.y), base);
  // Just below tile 0's hex lies tile 6, though tile 0's picture reaches a little further down.
  const Point below = base->localToGlobal({200, 356});
  EXPECT_EQ(board->tileAt(below.x, below.y), board->tileView(6));
  EXPECT_EQ(board->tileAt(-2000, -2000), nullptr);
}

TEST_F(BoardView, ATapIsAPressAndReleaseWithoutDragOrPinch) {
  auto taps = count(*board, {Collection::kMouse});
  struct Case {
    const char* what;
    double moveBoard, scale, releaseDx;
    bool tap;
  };
  // The limits lie between neighbouring cases: a board move of 5 still counts as a tap and 8 does
  // not, a pointer move of 20 does and 27 does not. A change of scale from 0.68 to 0.7 is enough
  // to refuse one.
  for (const Case& c : {Case{"still", 0, 0.68, 0, true}, Case{"board moved 8", 8, 0.68, 0, false},
                        Case{"pointer moved 27", 0, 0.68, 27, false}, Case{"pinched", 0, 0.7, 0, false},
                        Case{"nudged", 5, 0.68, 20, true}}) {
    SCOPED_TRACE(c.what);
    // The case before may have moved or scaled the board, so each starts from the same place. The
    // taps add up over the loop, hence the difference from the count taken before the press.
    board->setPosition(642.7, 363);
    board->setScale(0.68);
    const int before = taps->count;
    engine.input().press(640, 360);
    board->setX(board->x() + c.moveBoard);
    board->setScale(c.scale);
    engine.input().release(640 + c.releaseDx, 360);
    EXPECT_EQ(taps->count - before, c.tap ? 1 : 0);
  }
  // The last case was released at 640 + 20, and the tap reports that point and not the press at
  // 640.
  EXPECT_DOUBLE_EQ(board->tapX, 660);
}

// Zoomed in, the shown board draws only what is on the stage or near it, and follows a move.
TEST_F(BoardView, TheShownBoardDrawsOnlyTheTilesNearTheStage) {
  board->init(1);
  board->setScale(2);
  const auto centreOn = [&](int id) {
    const TileGraphics& v = *board->tileView(id);
    // A tile's centre is (200, 173) from its own origin, and the board doubles it. For a tile at x
    // = 0 the board goes to 640 - 400 = 240, and 240 + 2 * 200 is 640 again, the middle.
    board->setPosition(640 - 2 * (v.x() + 200), 360 - 2 * (v.y() + 173));
    run(20);
  };
  board->setCulling(true);
  centreOn(0);
  const auto drawn = [&] {
    int n = 0;
    for (int id : board->viewIds()) n += board->tileView(id)->visible() ? 1 : 0;
    return n;
  };
  EXPECT_TRUE(board->tileView(0)->visible());
  for (int id = 1; id <= 6; ++id) EXPECT_TRUE(board->tileView(id)->visible()) << "a neighbour at the edge";
  EXPECT_LT(drawn(), 40);
  const int far = board->viewIds().back();
  EXPECT_FALSE(board->tileView(far)->visible());
  centreOn(far);
  EXPECT_TRUE(board->tileView(far)->visible()) << "the board moved there";
  EXPECT_FALSE(board->tileView(0)->visible());
  const TileGraphics& first = *board->tileView(0);
  // The move is written out here because centreOn also runs frames, and this step must show that
  // building the frame alone brings the culling up to date.
  board->setPosition(640 - 2 * (first.x() + 200), 360 - 2 * (first.y() + 173));
  engine.buildFrame();  // drawn with no frame run since the move (the loop slept)
  EXPECT_TRUE(board->tileView(0)->visible()) << "the drawn frame shows where the board is";
  // Switching the culling off has to show the hidden tiles again at once, as no frame runs before
  // the count.
  board->setCulling(false);
  EXPECT_EQ(drawn(), static_cast<int>(board->viewIds().size())) << "the overview shows every tile";
}

}  // namespace
}  // namespace rf
