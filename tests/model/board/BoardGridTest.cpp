// The grid read off the neighbour table: every tile on a cell of its own, neighbours on touching
// cells and touching cells neighbours, and the cells the table's edge tiles are known to hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "model/Tiles/TileConnections.h"
#include "model/board/BoardGrid.h"

namespace rf {
namespace {

bool touching(GridCell a, GridCell b) {
  return std::any_of(BoardGrid::kSteps.begin(), BoardGrid::kSteps.end(), [&](GridCell s) {
    return a.column + s.column == b.column && a.row + s.row == b.row;
  });
}

TEST(BoardGrid, NeighboursAreExactlyTheTilesOnTouchingCells) {
  std::set<std::pair<int, int>> cells;
  for (int a = 0; a < BoardGrid::kTiles; ++a) {
    const GridCell ca = BoardGrid::cell(a);
    EXPECT_TRUE(cells.insert({ca.column, ca.row}).second) << "tile " << a << " shares a cell";
    const auto& list = TileConnections::connections()[static_cast<std::size_t>(a)].connections;
    for (int b = 0; b < BoardGrid::kTiles; ++b) {
      const bool listed = std::find(list.begin(), list.end(), b) != list.end();
      EXPECT_EQ(listed, touching(ca, BoardGrid::cell(b))) << a << " and " << b;
    }
  }
}

TEST(BoardGrid, KnownCellsRingsAndLookups) {
  struct Case {
    int id, column, row, ring;
  };
  for (const Case& c : {Case{0, 0, 0, 0}, Case{2, -1, -1, 1}, Case{3, 0, -2, 1}, Case{7, -1, 3, 2},
                        Case{48, 0, -8, 4}, Case{82, 5, -7, 6}, Case{92, 3, 7, 5}, Case{66, -5, 7, 6}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(BoardGrid::cell(c.id).column, c.column);
    EXPECT_EQ(BoardGrid::cell(c.id).row, c.row);
    EXPECT_EQ(BoardGrid::ring(c.id), c.ring);
    EXPECT_EQ(BoardGrid::tileAt({c.column, c.row}), c.id);
  }
  EXPECT_EQ(BoardGrid::tileAt({0, 1}), -1) << "a cell off the grid's parity";
  EXPECT_EQ(BoardGrid::tileAt({-5, -9}), -1);
}

}  // namespace
}  // namespace rf
