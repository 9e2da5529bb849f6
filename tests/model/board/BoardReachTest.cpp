// Reachability, border pieces and hostile borders on a board of records joined by the real
// neighbour table.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Log.h"
#include "model/Tiles/Tile.h"
#include "model/Tiles/TileConnections.h"
#include "model/board/BoardCamera.h"
#include "model/board/BoardGrid.h"
#include "model/board/BoardReach.h"

namespace rf {
namespace {

// A full board of 93 farms joined as in the game, of which only tile 0 is owned and scouted.
struct Board : ::testing::Test {
  std::vector<std::shared_ptr<Tile>> tiles;
  // Hands out a plain pointer; the tiles list keeps the ownership. An id outside 0 to 92 throws
  // here, while at() below doesn't check it.
  BoardReach::TileOf tileOf = [this](int id) { return tiles.at(static_cast<std::size_t>(id)).get(); };
  BoardReach::PositionOf onGrid = [](int id) {
    const GridCell c = BoardGrid::cell(id);
    // A column is 300 wide and a row 173 high, with y growing downward: tile 48 in column 0, row
    // -8 lands at (-200, -1557).
    return BoardPoint{-200.0 + 300 * c.column, -173.0 + 173 * c.row};
  };

  Board() {
    for (int id = 0; id < 93; ++id) {
      auto t = std::make_shared<Tile>(id, "FARM", 2);
      TileConnections::initConnections(*t);
      tiles.push_back(t);
    }
    own(0, {1, 2, 3});
    tiles[0]->TYPE = "BASE";
    tiles[0]->scoutingPoints = 12;
  }
  Tile& at(int id) { return *tiles[static_cast<std::size_t>(id)]; }
  // Sets ownership and replaces the objectives but leaves lost, TYPE and scoutingPoints alone, so
  // changes made earlier in a test stay in force.
  void own(int id, std::vector<double> objectives) {
    at(id).isOwned = true;
    at(id).objectives = std::move(objectives);
  }
};

TEST_F(Board, TheBaseOpensExactlyItsSixNeighbours) {
  for (int id = 0; id < 93; ++id) {
    EXPECT_EQ(BoardReach::isReachable(at(id), tileOf), id >= 1 && id <= 6) << id;
  }
}

TEST_F(Board, WhatOpensANeighbour) {
  // Tile 9 touches tile 1 (and tiles 2, 8, 10, 22, 23, none of them owned).
  struct Case {
    const char* what;
    std::vector<double> objectives;
    bool lost;
    const char* type;
    bool opens;
  };
  for (const Case& c : {Case{"objective 2", {2}, false, "FARM", true},
                        Case{"all three", {1, 2, 3}, false, "FARM", true},
                        Case{"objectives 1 and 3 only", {1, 3}, false, "FARM", false},
                        Case{"lost until retaken", {1, 2}, true, "FARM", false},
                        Case{"a hazard", {2}, false, "HAZARD1", false}}) {
    SCOPED_TRACE(c.what);
    // All rows reuse tile 1, so each sets all three fields again; otherwise the lost flag of one
    // row would spoil the next.
    own(1, c.objectives);
    at(1).lost = c.lost;
    at(1).TYPE = c.type;
    EXPECT_EQ(BoardReach::isOpeningNeighbour(at(1)), c.opens);
    EXPECT_EQ(BoardReach::isReachable(at(9), tileOf), c.opens);
  }
}

TEST_F(Board, KnownLandIsAFullyScoutedNeighbourThatIsNoHazard) {
  // Tile 20 touches tile 7, which touches nothing scouted but its neighbours.
  EXPECT_FALSE(BoardReach::bordersKnownLand(at(20), tileOf));
  at(7).scoutingPoints = 11;
  EXPECT_FALSE(BoardReach::bordersKnownLand(at(20), tileOf));
  at(7).scoutingPoints = 12;
  EXPECT_TRUE(BoardReach::bordersKnownLand(at(20), tileOf));
  at(7).TYPE = "HAZARD2";
  EXPECT_FALSE(BoardReach::bordersKnownLand(at(20), tileOf));
}

TEST_F(Board, BorderDirections) {
  // Six neighbours: the list order rules, whatever the positions say.
  BoardReach::PositionOf allInOnePlace = [](int) { return BoardPoint{}; };
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(BoardReach::borderDirection(at(0), i, allInOnePlace), i);
  // Fewer: from the positions, rounded to whole units.
  struct Case {
    int id;
    std::vector<int> directions;
  };
  // Directions run clockwise from the upper left: 0 up-left, 1 up, 2 up-right, 3 down-right, 4
  // down, 5 down-left. Tile 48 at the top has neighbours only below it, hence 3, 4 and 5.
  for (const Case& c : {Case{48, {3, 4, 5}}, Case{82, {0, 4, 5}}, Case{37, {0, 1, 2, 3, 5}}, Case{84, {0, 1, 4, 5}}}) {
    for (std::size_t i = 0; i < c.directions.size(); ++i) {
      EXPECT_EQ(BoardReach::borderDirection(at(c.id), i, onGrid), c.directions[i]) << c.id << "/" << i;
    }
  }
  BoardReach::PositionOf nearlyStraight = [this](int id) {
    BoardPoint p = onGrid(id);
    if (id == 49) p.x += 0.4;  // rounds back onto tile 48's column... and stays down-right
    return p;
  };
  EXPECT_EQ(BoardReach::borderDirection(at(48), 0, nearlyStraight), 3);
  // With all tiles at the same height a neighbour is neither above nor below, so no direction fits
  // and the answer is -1.
  BoardReach::PositionOf level = [](int id) { return BoardPoint{static_cast<double>(id), 0}; };
  EXPECT_EQ(BoardReach::borderDirection(at(48), 1, level), -1);
}

TEST_F(Board, BorderPiecesFaceLandNotOwnedAndHazards) {
  // Tile 0's neighbours in direction order: 2, 3, 4, 5, 6, 1.
  own(2, {1});
  own(3, {1});
  at(3).lost = true;
  at(4).TYPE = "HAZARD1";
  at(4).scoutingPoints = 12;
  const auto pieces = BoardReach::borderPieces(at(0), tileOf, onGrid);
  // Tile 2 is owned and tile 3 still counts as owned though lost, so directions 0 and 1 stay bare.
  // The hazard in direction 2 gets a piece even when scouted, and tiles 5, 6 and 1 aren't owned.
  EXPECT_EQ(pieces, (std::array<bool, 6>{false, false, true, true, true, true}));

  // An edge tile with three neighbours shows only the pieces that face them.
  own(48, {2});
  own(27, {2});
  EXPECT_EQ(BoardReach::borderPieces(at(48), tileOf, onGrid), (std::array<bool, 6>{false, false, false, true, false, true}));

  // Level positions give no direction: the list place stands in, with a trace.
  std::vector<std::string> traces;
  // The sink writes to a local list, so the old one must go back before the test ends.
  auto old = log::setSink([&](log::Level, std::string_view line) { traces.emplace_back(line); });
  BoardReach::PositionOf level = [](int) { return BoardPoint{}; };
  // Tile 27 is second in tile 48's list and owned, so only places 0 and 2 are set; it still leaves
  // a trace, which makes three.
  EXPECT_EQ(BoardReach::borderPieces(at(48), tileOf, level), (std::array<bool, 6>{true, false, true, false, false, false}));
  log::setSink(old);
  EXPECT_EQ(traces, (std::vector<std::string>{"BORDER NOT FOUND", "BORDER NOT FOUND", "BORDER NOT FOUND"}));
}

TEST_F(Board, HostileBorders) {
  // Tile 1's neighbours: 9, 2, 0, 6, 7, 8.
  own(1, {1});
  EXPECT_EQ(BoardReach::hostileBorders(at(1), tileOf), 5u) << "all but the base";
  own(2, {1});
  at(6).TYPE = "HAZARD3";
  at(6).scoutingPoints = 11;
  EXPECT_EQ(BoardReach::hostileBorders(at(1), tileOf), 4u) << "a hazard counts while not fully scouted";
  at(6).scoutingPoints = 12;
  at(2).lost = true;
  // Tiles 9, 7 and 8 are left.
  EXPECT_EQ(BoardReach::hostileBorders(at(1), tileOf), 3u) << "a scouted hazard and a lost neighbour don't";
  // Adding objective 3 alone brings the count to 0, as the tiles around are unchanged.
  own(1, {1, 3});
  EXPECT_EQ(BoardReach::hostileBorders(at(1), tileOf), 0u) << "walls";
  EXPECT_EQ(BoardReach::hostileBorders(at(0), tileOf), 0u) << "the base";
  EXPECT_EQ(BoardReach::hostileBorders(at(9), tileOf), 0u) << "not owned";
}

}  // namespace
}  // namespace rf
