// The tiles of a stored board map that count for the empire, as the unlock count, the raids and
// the empire overview read them.
#include <gtest/gtest.h>

#include "model/Tiles/Tile.h"
#include "model/board/BoardTiles.h"

namespace rf {
namespace {

std::vector<double> idsOf(const std::vector<std::shared_ptr<Tile>>& tiles) {
  std::vector<double> ids;
  for (const auto& t : tiles) ids.push_back(t->ID);
  return ids;
}

TEST(BoardTiles, WhatABoardCounts) {
  Value map{ValueMap{}};
  EXPECT_TRUE(BoardTiles::fromBoard(map, true).empty()) << "a board never unlocked";
  map.set("tile0", Value(std::make_shared<Tile>(0, "BASE", 4, 12, true)));
  map.set("tile9", Value(std::make_shared<Tile>(9, "FARM", 4, 0, true)));
  EXPECT_EQ(idsOf(BoardTiles::fromBoard(map, true)), std::vector<double>{0}) << "a placeholder base";

  map.set("tile1", Value(std::make_shared<Tile>(1, "FARM", 4, 12)));
  map.set("tile3", Value(std::make_shared<Tile>(3, "HAZARD1", 1, 12)));
  map.set("tile4", Value(std::make_shared<Tile>(4, "UNIT1", 4, 11)));
  map.set("tile2", Value(std::make_shared<Tile>(2, "UNIT2", 4, 12, true, true)));
  EXPECT_EQ(idsOf(BoardTiles::fromBoard(map, false)), (std::vector<double>{0, 2, 9})) << "owned, lost too";
  EXPECT_EQ(idsOf(BoardTiles::fromBoard(map, true)), (std::vector<double>{0, 1, 2, 3, 9})) << "and scouted";
}

}  // namespace
}  // namespace rf
