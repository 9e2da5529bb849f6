/*
 * Works out board positions and scales from the values passed in and keeps no state, so the caller
 * stores the position, scale and press. While dragging or pinching, a new scale goes through
 * zoomAbout to get its position, and checkBounds then tells whether that position has to glide
 * back. Framing a tile and returning from it start from the same board origin.
 */
#include "model/board/BoardCamera.h"

#include <algorithm>
#include <cmath>

namespace rf {

namespace {
// The bounds at scale 1.
constexpr double kMaxX = 2250;
constexpr double kMinX = -980;
constexpr double kMaxY = 1990;
constexpr double kMinY = -1250;
// Where a board coming back from a tile may stand.
constexpr BoardBounds kReturnClamp = {-84, 1354, -482, 1222};
}  // namespace

BoardBounds BoardCamera::bounds(double scale) {
  const double wideX = (scale - 1) * scaleXratio;
  const double wideY = (scale - 1) * scaleYratio;
  // At scale 2 x runs from -3500 to 4770. Below 1 the widening is negative: at 0.4 x runs from 532
  // to 738, still wider than two glide insets.
  return {kMinX - wideX, kMaxX + wideX, kMinY - wideY, kMaxY + wideY};
}

double BoardCamera::pinchScale(double scale, double f) {
  const double next = scale * f;
  if (next >= maxZoomScale) return maxZoomScale;
  if (next <= minZoomScale) return minZoomScale;
  return next;
}

// `from` must not be 0. With position 100, focus 300 and scale 1 to 2, the board point is 200 and
// the new position 300 - 400 = -100.
BoardPoint BoardCamera::zoomAbout(BoardPoint position, double from, double to, BoardPoint focus) {
  const double bx = (focus.x - position.x) / from;
  const double by = (focus.y - position.y) / from;
  return {focus.x - bx * to, focus.y - by * to};
}

BoardCamera::Glide BoardCamera::checkBounds(BoardPoint position, double scale) {
  const BoardBounds b = bounds(scale);
  Glide g;
  g.target = position;
  // A position exactly on a bound stays put.
  if (position.x > b.maxX) {
    g.x = true;
    g.target.x = b.maxX - glideInside;
  } else if (position.x < b.minX) {
    g.x = true;
    g.target.x = b.minX + glideInside;
  }
  if (position.y > b.maxY) {
    g.y = true;
    g.target.y = b.maxY - glideInside;
  } else if (position.y < b.minY) {
    g.y = true;
    g.target.y = b.minY + glideInside;
  }
  return g;
}

BoardPoint BoardCamera::frameTile(BoardPoint tile, BoardPoint base) {
  return {boardStartX - (tile.x - base.x), boardStartY - (tile.y - base.y)};
}

BoardPoint BoardCamera::returnFromTile(BoardPoint tile, BoardPoint base, double scale) {
  const double x = boardStartX - (tile.x - base.x) * scale;
  const double y = boardStartY - (tile.y - base.y) * scale;
  return {std::clamp(x, kReturnClamp.minX, kReturnClamp.maxX), std::clamp(y, kReturnClamp.minY, kReturnClamp.maxY)};
}

bool BoardCamera::isTap(const Press& press, BoardPoint board, double scale, BoardPoint pointer) {
  if (std::abs(board.x - press.board.x) > tapBoardSlack || std::abs(board.y - press.board.y) > tapBoardSlack) {
    return false;
  }
  if (std::abs(pointer.x - press.pointer.x) > tapPointerSlack ||
      std::abs(pointer.y - press.pointer.y) > tapPointerSlack) {
    return false;
  }
  // Exact equality, so any zoom between press and release rules out a tap, however little was
  // moved.
  return scale == press.scale;
}

}  // namespace rf
