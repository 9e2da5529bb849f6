#pragma once
// The markers of a board layout: over each tile view lie one type marker and, unless the tile is
// a hazard, one difficulty marker. A marker applies to every tile whose small area its box
// overlaps; markers are applied in the layout's order, so a later one overwrites an earlier one.
#include <string>
#include <vector>

namespace rf {

struct LayoutBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  // Boxes that only touch along an edge do not overlap.
  bool overlaps(const LayoutBox& other) const;
};

struct LayoutMarker {
  static constexpr const char* kType = "TYPE";
  static constexpr const char* kDifficulty = "DIFFICULTY";
  std::string TYPE;  // kType or kDifficulty
  std::string NAME;  // a tile type ("UNIT1", "BUILDING_RANDOM" ...) or a difficulty ("1" .. "10")
  LayoutBox box;     // in board units
};

struct TileArea {
  int id = 0;
  LayoutBox box;  // the tile view's small area, in board units
};

struct PlacedMarker {
  int tileId = 0;
  std::string TYPE;
  std::string NAME;
};

// The markers as they apply to tiles, in marker order (a marker over two areas appears twice).
std::vector<PlacedMarker> placeMarkers(const std::vector<LayoutMarker>& markers, const std::vector<TileArea>& areas);

}  // namespace rf
