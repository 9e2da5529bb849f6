/*
 * Tests each marker against each tile area, with markers in the outer loop, so the list keeps
 * marker order and code that applies it in sequence lets the last marker win.
 */
#include "model/board/BoardMarkers.h"

namespace rf {

bool LayoutBox::overlaps(const LayoutBox& o) const {
  return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
}

std::vector<PlacedMarker> placeMarkers(const std::vector<LayoutMarker>& markers, const std::vector<TileArea>& areas) {
  std::vector<PlacedMarker> placed;
  for (const auto& marker : markers) {
    for (const auto& area : areas) {
      if (marker.box.overlaps(area.box)) placed.push_back({area.id, marker.TYPE, marker.NAME});
    }
  }
  return placed;
}

}  // namespace rf
