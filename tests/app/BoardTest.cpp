// The first board in the running game: made from its layout at the first start and kept after,
// shown under the menu bar once play starts, dragged and pinched within its bounds, and tapped.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/display/DisplayEvents.h"
#include "model/Tiles/Tile.h"
#include "model/board/BoardCamera.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"

namespace rf {
namespace {

struct BoardTest : GameFixture {
  Collection& board() { return *main().boardView.currentBoard; }
  TileGraphics& view(int id) { return *board().tileView(id); }
  Point centreOf(int id) { return view(id).localToGlobal({200, 173}); }
  void drag(Point from, Point to) {
    auto& input = engine->input();
    input.press(from.x, from.y);
    for (int i = 1; i <= 10; ++i) {
      input.move(from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10);
      run(0.02);
    }
    input.release(to.x, to.y);
    run(0.5);
  }
  void tap(Point at) {
    engine->input().press(at.x, at.y);
    engine->input().release(at.x, at.y);
    run(0.1);
  }
};

TEST_F(BoardTest, PlayShowsTheFirstBoardMadeFromItsLayoutUnderTheMenu) {
  startAndPlay();
  ASSERT_TRUE(main().boardView.currentBoard);
  EXPECT_EQ(main().getChildIndex(&board()), 0);
  EXPECT_GT(main().getChildIndex(main().menu.get()), 0);
  EXPECT_DOUBLE_EQ(board().scaleX(), BoardCamera::startScale);

  const Value stored = store().get("board1_tiles");
  ASSERT_EQ(stored.map().size(), 93u);
  for (int id = 0; id < 93; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(view(id).tile, stored.get("tile" + std::to_string(id)).as<Tile>()) << "views hold the stored records";
    const bool reachable = id >= 1 && id <= 6;
    EXPECT_EQ(view(id).cover.currentLabel(), reachable ? "enabled" : "disabled");
  }
  EXPECT_EQ(view(0).tile->connectedTiles.size(), 6u);
  for (int k = 0; k < TileGraphics::kBorders; ++k) {
    EXPECT_TRUE(view(0).border(k).visible());
    EXPECT_EQ(view(0).border(k).currentLabel(), "wall");
  }
}

TEST_F(BoardTest, ABoardIsMadeOnceAndKeptAcrossStarts) {
  startAndPlay();
  std::vector<std::string> types;
  for (int id = 0; id < 93; ++id) types.push_back(view(id).tile->TYPE);
  restart();
  for (int id = 0; id < 93; ++id) EXPECT_EQ(view(id).tile->TYPE, types[static_cast<std::size_t>(id)]) << id;
}

TEST_F(BoardTest, DragAndPinchKeepTheBoardWithinItsBounds) {
  startAndPlay();
  drag({640, 400}, {500, 300});
  EXPECT_NEAR(board().x(), BoardCamera::boardStartX - 140, 1e-6) << "the board follows the finger";
  for (int i = 0; i < 6; ++i) drag({100, 360}, {1200, 360});
  const BoardBounds b = BoardCamera::bounds(board().scaleX());
  EXPECT_LE(board().x(), b.maxX - BoardCamera::glideInside + 1e-6) << "glided back inside";

  engine->input().pinch(640, 360, 10, PinchPhase::Update);
  EXPECT_DOUBLE_EQ(board().scaleX(), BoardCamera::maxZoomScale);
  engine->input().pinch(640, 360, 0.01, PinchPhase::Update);
  EXPECT_DOUBLE_EQ(board().scaleX(), BoardCamera::minZoomScale);
  run(0.5);
  const BoardBounds small = BoardCamera::bounds(BoardCamera::minZoomScale);
  EXPECT_GE(board().x(), small.minX);
  EXPECT_LE(board().x(), small.maxX);
  EXPECT_GE(board().y(), small.minY);
  EXPECT_LE(board().y(), small.maxY);

  // Zoomed in to the full, the board dragged to a bound still leaves sea under the fingers to
  // drag it back by.
  engine->input().pinch(640, 360, 10, PinchPhase::Update);
  for (int i = 0; i < 8; ++i) drag({100, 360}, {1200, 360});
  EXPECT_TRUE(engine->input().reaches(board(), 640, 360));
  const double x = board().x();
  drag({1000, 360}, {400, 360});
  EXPECT_LT(board().x(), x - 500);
}

TEST_F(BoardTest, TapsByWhatLiesUnderThem) {
  startAndPlay();
  // Tile 7 is unreachable but touches scouted tiles 1 and 6: the player is told to expand first.
  tap(centreOf(7));
  EXPECT_TRUE(shown("dialog"));
  main().stack.close("dialog");
  run(1);
  // Tile 27 lies out under fog, two tiles from anything scouted: nothing happens.
  drag({640, 200}, {640, 500});
  drag({640, 200}, {640, 500});
  ASSERT_GT(centreOf(27).y, 150);
  tap(centreOf(27));
  EXPECT_FALSE(shown("dialog"));

  // A reachable tile frames the board on it, scale 1, and the board is locked meanwhile.
  drag({640, 500}, {640, 200});
  drag({640, 500}, {640, 200});
  const double before = board().scaleX();
  tap(centreOf(3));
  EXPECT_FALSE(main().boardActive);
  bool framed = false;
  for (int i = 0; i < 40 && !framed; ++i) {
    run(0.02);
    framed = board().scaleX() == 1;
  }
  ASSERT_TRUE(framed);
  EXPECT_NEAR(view(3).localToGlobal({0, 0}).x, BoardCamera::boardStartX + view(0).x(), 1e-6);
  EXPECT_NEAR(view(3).localToGlobal({0, 0}).y, BoardCamera::boardStartY + view(0).y(), 1e-6);
  run(0.5);
  ASSERT_TRUE(shown("invadeScreen")) << "the tile's panel opens once the board framed the tile";
  main().tiles.hideInvadeScreen();
  run(1);
  EXPECT_DOUBLE_EQ(board().scaleX(), before) << "back at the scale it had";
  EXPECT_TRUE(main().boardActive);
}

}  // namespace
}  // namespace rf
