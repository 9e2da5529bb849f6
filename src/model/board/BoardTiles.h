#pragma once
// The tiles of a board's stored map that count for the empire: the base when present and, on a
// complete board, every owned tile (lost ones too) and, when asked, every fully scouted one.
#include <memory>
#include <vector>

#include "core/Value.h"

namespace rf {

class Tile;

class BoardTiles {
 public:
  static std::vector<std::shared_ptr<Tile>> fromBoard(const Value& tiles, bool includeAll);
};

}  // namespace rf
