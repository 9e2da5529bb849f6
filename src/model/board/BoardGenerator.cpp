#include "model/board/BoardGenerator.h"

#include <algorithm>
#include <map>
#include <memory>

#include "model/Cards/UnitCard.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

constexpr double kTutorialBoard = 1;
constexpr int kLastScoutedTile = 6;    // the first board opens with its base and first ring known
constexpr int kTutorialTile = 2;       // the first battle's tile, guarded by one of each tribe
constexpr std::uint32_t kOneOfEachTribe = 0;
const std::vector<double> kAllObjectives = {1, 2, 3};

// The type a type marker gives; the random markers draw theirs.
std::string typeOf(const std::string& name) {
  if (name == "BOOSTER_RANDOM") return GAMERULES::getRandomBooster();
  if (name == "BUILDING_RANDOM") return GAMERULES::getRandomTileType();
  return name;
}

void apply(Tile& tile, const PlacedMarker& marker) {
  if (marker.TYPE == LayoutMarker::kDifficulty) {
    tile.DIFFICULTY = std::stod(marker.NAME);
    return;
  }
  tile.TYPE = typeOf(marker.NAME);
  if (tile.TYPE.find("HAZARD") != std::string::npos) tile.DIFFICULTY = 1;
}

}  // namespace

std::string BoardGenerator::keyOf(int id) { return "tile" + std::to_string(id); }

bool BoardGenerator::isComplete(const Value& tiles) { return !tiles.get(keyOf(1)).absent(); }

ValueMap BoardGenerator::generate(double boardID, const std::vector<int>& viewIds,
                                  const std::vector<PlacedMarker>& markers) {
  std::vector<int> ids = viewIds;
  std::sort(ids.begin(), ids.end());
  std::map<int, std::shared_ptr<Tile>> made;
  for (int id : ids) {
    auto tile = std::make_shared<Tile>();
    tile->BOARD_ID = boardID;
    tile->ID = id;
    tile->objectives = {};
    // Every board's base is known land, or a newly opened board would start under fog.
    const bool known = id == 0 || (boardID == kTutorialBoard && id <= kLastScoutedTile);
    if (known) tile->scoutingPoints = GAMERULES::SCOUTING_DURATION;
    made[id] = tile;
  }
  for (const auto& marker : markers) {
    const auto it = made.find(marker.tileId);
    if (it != made.end()) apply(*it->second, marker);
  }
  ValueMap tiles;
  for (auto& [id, tile] : made) {
    if (id == 0) {
      tile->objectives = kAllObjectives;
      tile->isOwned = true;
    } else {
      const bool tutorial = boardID == kTutorialBoard && id == kTutorialTile;
      tile->unitSetup = tutorial ? kOneOfEachTribe : GAMERULES::getUnitSetup();
      tile->units = GAMERULES::getUnits(tile->unitSetup, tile->DIFFICULTY);
    }
    tiles.emplace_back(keyOf(id), Value(tile));
  }
  return tiles;
}

}  // namespace rf
