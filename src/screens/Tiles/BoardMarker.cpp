/*
 * Hides each marker and makes it deaf to the mouse at construction; NAME is filled later, when
 * configure reads its parameter.
 */
#include "screens/Tiles/BoardMarker.h"

#include "model/board/BoardMarkers.h"

namespace rf {

BoardMarker::BoardMarker(std::string type) : TYPE(std::move(type)) {
  setVisible(false);
  setMouseEnabled(false);
}

void BoardMarker::configure() { NAME = param("NAME"); }

TileType::TileType() : BoardMarker(LayoutMarker::kType) {}

Difficulty::Difficulty() : BoardMarker(LayoutMarker::kDifficulty) {}

}  // namespace rf
