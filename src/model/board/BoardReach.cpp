/*
 * Answers questions about one tile from its own fields and those of its neighbours, keeping no
 * state of its own. The single-tile tests for hazard, scouting and opening serve the neighbour
 * scans. Border pieces and the hostile count follow different rules: a fully scouted hazard that
 * is not owned still shows a piece but adds nothing to the count.
 */
#include "model/board/BoardReach.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "model/Tiles/Tile.h"
#include "model/board/BoardCamera.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

constexpr double kOpensNeighbours = 2;
constexpr double kWalls = 3;

template <class Test>
bool anyNeighbour(const Tile& tile, const BoardReach::TileOf& tileOf, Test test) {
  // False for a tile with no neighbours; ids without a record are skipped, so `test` can take a
  // reference.
  return std::any_of(tile.connectedTiles.begin(), tile.connectedTiles.end(), [&](double id) {
    const Tile* n = tileOf(static_cast<int>(id));
    return n && test(*n);
  });
}

}  // namespace

bool BoardReach::isHazard(const Tile& tile) { return tile.TYPE.find("HAZARD") != std::string::npos; }

bool BoardReach::isFullyScouted(const Tile& tile) { return tile.scoutingPoints == GAMERULES::SCOUTING_DURATION; }

bool BoardReach::isOpeningNeighbour(const Tile& tile) {
  return tile.isOwned && tile.hasObjective(kOpensNeighbours) && !tile.lost && !isHazard(tile);
}

bool BoardReach::isReachable(const Tile& tile, const TileOf& tileOf) {
  return anyNeighbour(tile, tileOf, [](const Tile& n) { return isOpeningNeighbour(n); });
}

bool BoardReach::bordersKnownLand(const Tile& tile, const TileOf& tileOf) {
  return anyNeighbour(tile, tileOf, [](const Tile& n) { return isFullyScouted(n) && !isHazard(n); });
}

int BoardReach::borderDirection(const Tile& tile, std::size_t index, const PositionOf& positionOf) {
  // Six entries already stand in direction order, so positions are needed only for lists of
  // another length.
  if (tile.connectedTiles.size() == kDirections) return static_cast<int>(index);
  const BoardPoint a = positionOf(static_cast<int>(tile.ID));
  const BoardPoint b = positionOf(static_cast<int>(tile.connectedTiles[index]));
  const double ax = std::round(a.x), ay = std::round(a.y);
  const double bx = std::round(b.x), by = std::round(b.y);
  // Y grows downward: from (100, 100), a neighbour at (140, 80) is above and to the right, giving
  // 2. Equal rounded heights leave no direction.
  if (by < ay) return bx < ax ? 0 : bx == ax ? 1 : 2;
  if (by > ay) return bx > ax ? 3 : bx == ax ? 4 : 5;
  return -1;
}

std::array<bool, BoardReach::kDirections> BoardReach::borderPieces(const Tile& tile, const TileOf& tileOf,
                                                                   const PositionOf& positionOf) {
  std::array<bool, kDirections> shown{};
  for (std::size_t i = 0; i < tile.connectedTiles.size(); ++i) {
    int k = borderDirection(tile, i, positionOf);
    if (k < 0) {
      log::warn("BORDER NOT FOUND");
      // The fallback uses the list place, which can be 6 or more in a longer list; the next check
      // keeps that out of the array.
      k = static_cast<int>(i);
    }
    if (k >= kDirections) continue;
    const Tile* n = tileOf(static_cast<int>(tile.connectedTiles[i]));
    // A lost neighbour is still owned land: no border toward it.
    shown[static_cast<std::size_t>(k)] = !n || !n->isOwned || isHazard(*n);
  }
  return shown;
}

std::uint32_t BoardReach::hostileBorders(const Tile& tile, const TileOf& tileOf) {
  if (!tile.isOwned || tile.TYPE == "BASE" || tile.hasObjective(kWalls)) return 0;
  std::uint32_t count = 0;
  for (double id : tile.connectedTiles) {
    const Tile* n = tileOf(static_cast<int>(id));
    if (!n || n->isOwned) continue;
    if (isHazard(*n) && isFullyScouted(*n)) continue;
    ++count;
  }
  return count;
}

}  // namespace rf
