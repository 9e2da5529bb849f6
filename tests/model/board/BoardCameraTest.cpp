// The board's camera arithmetic: drag bounds by scale, pinch limits, zooming about the fingers,
// gliding back inside, framing a tile and returning from it, and the tap test.
#include <gtest/gtest.h>

#include "model/board/BoardCamera.h"

namespace rf {
namespace {

TEST(BoardCamera, DragBoundsWidenWithTheScale) {
  struct Case {
    double scale, minX, maxX, minY, maxY;
  };
  // Every bound moves in a straight line with the scale, by 2520 in x and 2160 in y for each whole
  // unit. From scale 1 to 0.68 the lower x bound therefore goes from -980 to -980 + 0.32 x 2520 =
  // -173.6.
  for (const Case& c : {Case{0.68, -173.6, 1443.6, -558.8, 1298.8}, Case{0.4, 532, 738, 46, 694},
                        Case{1, -980, 2250, -1250, 1990}, Case{2, -3500, 4770, -3410, 4150}}) {
    SCOPED_TRACE(c.scale);
    const BoardBounds b = BoardCamera::bounds(c.scale);
    EXPECT_NEAR(b.minX, c.minX, 1e-9);
    EXPECT_NEAR(b.maxX, c.maxX, 1e-9);
    EXPECT_NEAR(b.minY, c.minY, 1e-9);
    EXPECT_NEAR(b.maxY, c.maxY, 1e-9);
  }
}

TEST(BoardCamera, PinchStopsExactlyAtTheLimits) {
  struct Case {
    double scale, f, result;
  };
  // The product is held between 0.4 and 2: 1.9 x 1.1 = 2.09 stops at 2, and 1 x 0.3 stops at 0.4.
  // A scale already at the limit can leave it again, as 0.4 x 1.25 = 0.5 shows.
  for (const Case& c : {Case{1, 3, 2}, Case{1.9, 1.1, 2}, Case{1, 0.3, 0.4}, Case{0.5, 0.8, 0.4},
                        Case{1, 1.5, 1.5}, Case{0.4, 1.25, 0.5}, Case{0.68, 1, 0.68}}) {
    EXPECT_DOUBLE_EQ(BoardCamera::pinchScale(c.scale, c.f), c.result) << c.scale << " x " << c.f;
  }
}

TEST(BoardCamera, ZoomKeepsTheBoardPointUnderTheFingers) {
  const BoardPoint position{642.7, 363};
  const BoardPoint focus{900, 200};
  // A board point appears at position + point x scale, so this inverts that for the focus. Here x
  // is 257.3 / 0.68, about 378.4, and after zooming to 1.7 the position must be about 256.75 to
  // keep it at 900.
  const BoardPoint before{(focus.x - position.x) / 0.68, (focus.y - position.y) / 0.68};
  const BoardPoint after = BoardCamera::zoomAbout(position, 0.68, 1.7, focus);
  EXPECT_NEAR(after.x + before.x * 1.7, focus.x, 1e-9);
  EXPECT_NEAR(after.y + before.y * 1.7, focus.y, 1e-9);
}

TEST(BoardCamera, EachCoordinateGlidesBackSixtyInsideItsBound) {
  struct Case {
    BoardPoint at;
    bool x, y;
    BoardPoint target;
  };
  // At scale 1: x from -980 to 2250, y from -1250 to 1990.
  for (const Case& c : {Case{{0, 0}, false, false, {0, 0}}, Case{{2250, 1990}, false, false, {2250, 1990}},
                        Case{{2300, 0}, true, false, {2190, 0}}, Case{{-1000, 5}, true, false, {-920, 5}},
                        Case{{7, 2000}, false, true, {7, 1930}}, Case{{3000, -1300}, true, true, {2190, -1190}}}) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    const auto g = BoardCamera::checkBounds(c.at, 1);
    EXPECT_EQ(g.x, c.x);
    EXPECT_EQ(g.y, c.y);
    EXPECT_DOUBLE_EQ(g.target.x, c.target.x);
    EXPECT_DOUBLE_EQ(g.target.y, c.target.y);
  }
}

TEST(BoardCamera, FramingATileAndComingBackCentredOnIt) {
  const BoardPoint base{-200, -173};
  // The tile lies 600 and 346 from the base, and the start position moves back by that much: 642.7
  // - 600 = 42.7 and 363 - 346 = 17.
  const BoardPoint framed = BoardCamera::frameTile({400, 173}, base);
  EXPECT_NEAR(framed.x, 42.7, 1e-9);
  EXPECT_DOUBLE_EQ(framed.y, 17);
  const BoardPoint home = BoardCamera::frameTile(base, base);
  EXPECT_DOUBLE_EQ(home.x, BoardCamera::boardStartX);

  // On return the distance is scaled: 642.7 - 600 x 0.5 = 342.7 and 363 - 346 x 0.5 = 190.
  const BoardPoint back = BoardCamera::returnFromTile({400, 173}, base, 0.5);
  EXPECT_NEAR(back.x, 342.7, 1e-9);
  EXPECT_DOUBLE_EQ(back.y, 190);
  // Unclamped this would be -2357.3 and 3131, so the return has limits of its own, tighter than
  // the drag bounds at scale 2.
  const BoardPoint clamped = BoardCamera::returnFromTile({1300, -1557}, base, 2);
  EXPECT_DOUBLE_EQ(clamped.x, -84);
  EXPECT_DOUBLE_EQ(clamped.y, 1222);
}

TEST(BoardCamera, ATapIsAReleaseAfterTooLittleMovement) {
  const BoardCamera::Press press{{100, 100}, 0.68, {500, 300}};
  struct Case {
    const char* what;
    BoardPoint board;
    double scale;
    BoardPoint pointer;
    bool tap;
  };
  // Board and pointer have separate tolerances: the board must move less than 8, while the pointer
  // may move 26 but not 27. A scale that differs from the one at the press rules out a tap even
  // with no movement.
  for (const Case& c : {Case{"still", {100, 100}, 0.68, {500, 300}, true},
                        Case{"board 7.9 along x", {107.9, 100}, 0.68, {500, 300}, true},
                        Case{"board 8 along y", {100, 92}, 0.68, {500, 300}, false},
                        Case{"pointer 26 along y", {100, 100}, 0.68, {500, 326}, true},
                        Case{"pointer 27 along x", {100, 100}, 0.68, {473, 300}, false},
                        Case{"after a pinch", {100, 100}, 0.7, {500, 300}, false}}) {
    EXPECT_EQ(BoardCamera::isTap(press, c.board, c.scale, c.pointer), c.tap) << c.what;
  }
}

}  // namespace
}  // namespace rf
