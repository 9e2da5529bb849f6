/*
 * Checks the hand-written neighbour table of the 93 board tiles against the geometry of the board.
 * CELLS places each tile on a grid where neighbours lie two rows apart in the same column or one
 * row apart in the next column, and STEPS lists those six moves. One test rebuilds each list from
 * these two, another checks the table for symmetry and counts, and the last checks how a Tile
 * receives its list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "model/Tiles/Tile.h"
#include "model/Tiles/TileConnections.h"

namespace rf {
namespace {

// Grid cells (column, row in half-cell steps) of tiles 0 to 92.
const std::pair<int, int> CELLS[93] = {
    {0, 0},   {-1, 1},  {-1, -1}, {0, -2},  {1, -1},  {1, 1},   {0, 2},   {-1, 3},  {-2, 2}, {-2, 0},
    {-2, -2}, {-1, -3}, {0, -4},  {1, -3},  {2, -2},  {2, 0},   {2, 2},   {1, 3},   {0, 4},  {-1, 5},
    {-2, 4},  {-3, 3},  {-3, 1},  {-3, -1}, {-3, -3}, {-2, -4}, {-1, -5}, {0, -6},  {1, -5}, {2, -4},
    {3, -3},  {3, -1},  {3, 1},   {3, 3},   {2, 4},   {1, 5},   {0, 6},   {-1, 7},  {-2, 6}, {-3, 5},
    {-4, 4},  {-4, 2},  {-4, 0},  {-4, -2}, {-4, -4}, {-3, -5}, {-2, -6}, {-1, -7}, {0, -8}, {1, -7},
    {2, -6},  {3, -5},  {4, -4},  {4, -2},  {4, 0},   {4, 2},   {4, 4},   {3, 5},   {2, 6},  {1, 7},
    {0, 8},   {2, 8},   {-2, 8},  {-3, 7},  {-4, 8},  {-4, 6},  {-5, 7},  {-5, 5},  {-5, 3}, {-5, 1},
    {-5, -1}, {-5, -3}, {-5, -5}, {-5, -7}, {-4, -6}, {-4, -8}, {-3, -7}, {-2, -8}, {2, -8}, {3, -7},
    {4, -8},  {4, -6},  {5, -7},  {5, -5},  {5, -3},  {5, -1},  {5, 1},   {5, 3},   {5, 5},  {4, 6},
    {5, 7},   {4, 8},   {3, 7},
};
// Directions clockwise from the upper left.
const std::pair<int, int> STEPS[6] = {{-1, -1}, {0, -2}, {1, -1}, {1, 1}, {0, 2}, {-1, 1}};

TEST(TileConnections, EveryListHoldsTheTouchingCellsInDirectionOrder) {
  std::map<std::pair<int, int>, int> byCell;
  for (int id = 0; id < 93; ++id) byCell[CELLS[id]] = id;
  ASSERT_EQ(byCell.size(), 93u);  // distinct cells

  const auto& table = TileConnections::connections();
  ASSERT_EQ(table.size(), 93u);
  for (int id = 0; id < 93; ++id) {
    ASSERT_EQ(table[static_cast<std::size_t>(id)].ID, id);
    std::vector<double> expected;
    // A step that leads off the board finds no cell and is skipped, so edge tiles get shorter
    // lists in the same order. Tile 0 in the middle has all six: 2, 3, 4, 5, 6, 1.
    for (const auto& [dc, dr] : STEPS) {
      auto it = byCell.find({CELLS[id].first + dc, CELLS[id].second + dr});
      if (it != byCell.end()) expected.push_back(it->second);
    }
    EXPECT_EQ(table[static_cast<std::size_t>(id)].connections, expected) << "tile " << id;
  }
}

TEST(TileConnections, TheTableIsSymmetricWithTheStatedDegrees) {
  const auto& table = TileConnections::connections();
  std::map<std::size_t, int> degrees;
  std::size_t ends = 0;
  for (const auto& e : table) {
    degrees[e.connections.size()] += 1;
    ends += e.connections.size();
    for (double n : e.connections) {
      const auto& back = table[static_cast<std::size_t>(n)].connections;
      // A count of exactly one proves two things: the neighbour lists this tile in return, and it
      // does so without a duplicate.
      EXPECT_EQ(std::count(back.begin(), back.end(), e.ID), 1) << e.ID << " - " << n;
      EXPECT_NE(n, e.ID);
    }
  }
  // The four groups add up to 93, so no tile has any other number of neighbours. Each connection
  // is seen from both ends: 59 x 6 + 8 x 5 + 12 x 4 + 14 x 3 = 484 ends, or 242 connections.
  EXPECT_EQ(degrees[6], 59);
  EXPECT_EQ(degrees[5], 8);
  EXPECT_EQ(degrees[4], 12);
  EXPECT_EQ(degrees[3], 14);
  EXPECT_EQ(ends / 2, 242u);
}

TEST(TileConnections, InitConnectionsGivesATileItsListAndLeavesUnknownIdsAlone) {
  Tile t92(92);
  TileConnections::initConnections(t92);
  EXPECT_EQ(t92.connectedTiles, (std::vector<double>{58, 57, 89, 91, 61}));
  // 93 is one past the last id, so there is no entry for it and the list set by hand must survive.
  Tile stray(93);
  stray.connectedTiles = {1};
  TileConnections::initConnections(stray);
  EXPECT_EQ(stray.connectedTiles, std::vector<double>{1});
}

}  // namespace
}  // namespace rf
