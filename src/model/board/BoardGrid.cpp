#include "model/board/BoardGrid.h"

#include <cstdlib>
#include <vector>

#include "model/Tiles/TileConnections.h"

namespace rf {

namespace {

// Read off the neighbour table once: a tile with six neighbours names one in each direction, so
// walking out from the base through such tiles places every tile of the patch.
std::array<GridCell, BoardGrid::kTiles> placeTiles() {
  std::array<GridCell, BoardGrid::kTiles> cells{};
  std::array<bool, BoardGrid::kTiles> placed{};
  const auto& table = TileConnections::connections();
  placed[0] = true;
  std::vector<int> open = {0};
  while (!open.empty()) {
    const int id = open.back();
    open.pop_back();
    const auto& list = table[static_cast<std::size_t>(id)].connections;
    if (list.size() != BoardGrid::kSteps.size()) continue;
    for (std::size_t k = 0; k < list.size(); ++k) {
      const auto n = static_cast<std::size_t>(list[k]);
      if (placed[n]) continue;
      placed[n] = true;
      cells[n] = {cells[static_cast<std::size_t>(id)].column + BoardGrid::kSteps[k].column,
                  cells[static_cast<std::size_t>(id)].row + BoardGrid::kSteps[k].row};
      open.push_back(static_cast<int>(n));
    }
  }
  return cells;
}

const std::array<GridCell, BoardGrid::kTiles>& cells() {
  static const auto table = placeTiles();
  return table;
}

}  // namespace

GridCell BoardGrid::cell(int id) { return cells().at(static_cast<std::size_t>(id)); }

int BoardGrid::ring(int id) {
  const GridCell c = cell(id);
  const int across = std::abs(c.column);
  const int down = std::abs(c.row);
  return across + (down > across ? (down - across) / 2 : 0);
}

int BoardGrid::tileAt(GridCell at) {
  for (int id = 0; id < kTiles; ++id) {
    const GridCell c = cell(id);
    if (c.column == at.column && c.row == at.row) return id;
  }
  return -1;
}

}  // namespace rf
