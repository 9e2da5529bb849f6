#pragma once
// Which tiles of a board the player may open, which border pieces of the owned land show, and
// how many hostile borders each owned tile has (the income event's loss chance reads that).
// Neighbours are looked up through `TileOf`, which answers null for a tile that has no record.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace rf {

class Tile;
struct BoardPoint;

class BoardReach {
 public:
  using TileOf = std::function<Tile*(int id)>;
  using PositionOf = std::function<BoardPoint(int id)>;
  static constexpr int kDirections = 6;

  static bool isHazard(const Tile& tile);
  static bool isFullyScouted(const Tile& tile);
  // Owned, holding objective 2, not lost and not a hazard.
  static bool isOpeningNeighbour(const Tile& tile);
  // At least one neighbour opens the tile.
  static bool isReachable(const Tile& tile, const TileOf& tileOf);
  // At least one neighbour is fully scouted and not a hazard.
  static bool bordersKnownLand(const Tile& tile, const TileOf& tileOf);

  // The direction (0 up-left .. 5 down-left) of the neighbour at place `index` of the tile's
  // list: the place itself for a tile with six neighbours, else read from the two positions
  // rounded to whole units. -1 when the positions give none.
  static int borderDirection(const Tile& tile, std::size_t index, const PositionOf& positionOf);
  // For an owned tile, which of its six border pieces show: those toward land not owned, or
  // toward a hazard. Directions with no neighbour stay hidden.
  static std::array<bool, kDirections> borderPieces(const Tile& tile, const TileOf& tileOf,
                                                    const PositionOf& positionOf);

  // Neighbours of an owned tile that are not owned, fully scouted hazards aside; 0 for a tile
  // not owned, the base and a walled tile (objective 3).
  static std::uint32_t hostileBorders(const Tile& tile, const TileOf& tileOf);
};

}  // namespace rf
