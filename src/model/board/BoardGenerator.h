#pragma once
// Makes a board's tile records once, at the board's first visit, from the markers of its
// layout: each tile view gets a record, the markers set types and difficulties (random markers
// draw theirs from the rule book at that moment), the base is owned with all three objectives,
// and every other tile gets its defenders.
#include <string>
#include <vector>

#include "core/Value.h"
#include "model/board/BoardMarkers.h"

namespace rf {

class BoardGenerator {
 public:
  // The map key of a tile id: "tile" followed by the id.
  static std::string keyOf(int id);
  // Whether a board's map is complete (it holds "tile1"), not empty or a placeholder base.
  static bool isComplete(const Value& tiles);

  // The records of board `boardID` for the tile views `viewIds`, keyed "tile" + id in id order.
  // `markers` are the layout's markers as they lie over tiles, in the layout's order.
  static ValueMap generate(double boardID, const std::vector<int>& viewIds, const std::vector<PlacedMarker>& markers);
};

}  // namespace rf
