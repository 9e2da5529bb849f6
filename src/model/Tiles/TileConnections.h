#pragma once
// The fixed neighbour table of a world board, one graph for all three boards. A tile with six
// neighbours lists them clockwise from the upper left: up-left, up, up-right, down-right, down,
// down-left; a tile with fewer keeps that order and leaves out the missing directions.
#include <vector>

namespace rf {

class Tile;

class TileConnections {
 public:
  struct Entry {
    int ID;
    std::vector<double> connections;
  };
  static const std::vector<Entry>& connections();
  // Gives the tile its neighbour list; a tile whose id has no entry is left unchanged.
  static void initConnections(Tile& tile);
};

}  // namespace rf
