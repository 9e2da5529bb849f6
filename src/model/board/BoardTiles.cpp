/*
 * Picks tiles in id order, the base first and without an ownership test. The completeness check
 * must come before the loop: without it a map lacking "tile1" could still yield later tiles.
 */
#include "model/board/BoardTiles.h"

#include "model/Tiles/Tile.h"
#include "model/board/BoardGenerator.h"
#include "model/board/BoardGrid.h"
#include "model/rules/GAMERULES.h"

namespace rf {

std::vector<std::shared_ptr<Tile>> BoardTiles::fromBoard(const Value& tiles, bool includeAll) {
  std::vector<std::shared_ptr<Tile>> out;
  if (auto base = tiles.get(BoardGenerator::keyOf(0)).as<Tile>()) out.push_back(base);
  if (!BoardGenerator::isComplete(tiles)) return out;
  for (int id = 1; id < BoardGrid::kTiles; ++id) {
    auto tile = tiles.get(BoardGenerator::keyOf(id)).as<Tile>();
    if (!tile) continue;
    const bool scouted = includeAll && tile->scoutingPoints >= GAMERULES::SCOUTING_DURATION;
    if (tile->isOwned || scouted) out.push_back(tile);
  }
  return out;
}

}  // namespace rf
