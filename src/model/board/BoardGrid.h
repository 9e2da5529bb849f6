#pragma once
// Where each tile of a world board lies on the hexagon grid that the neighbour table describes:
// flat-topped cells in columns, rows counted in half-cell steps downward, the base at column 0,
// row 0. The layouts place the tile views on this grid; the board's rings count steps outward.
#include <array>

namespace rf {

struct GridCell {
  int column = 0;
  int row = 0;
};

class BoardGrid {
 public:
  static constexpr int kTiles = 93;
  // One step in each direction, clockwise from the upper left (the neighbour table's order).
  static constexpr std::array<GridCell, 6> kSteps = {
      {{-1, -1}, {0, -2}, {1, -1}, {1, 1}, {0, 2}, {-1, 1}}};

  static GridCell cell(int id);
  // Steps from the base (0 for the base, 1 for the first ring ...).
  static int ring(int id);
  // The tile on a cell, or -1 when the board has none there.
  static int tileAt(GridCell cell);
};

}  // namespace rf
