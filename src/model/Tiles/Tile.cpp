/*
 * Sets up a tile's starting state and works out its tier, its step within the tier and its picture
 * name from DIFFICULTY at each call, so there is no stored copy to refresh. Three difficulties
 * make one tier, and the other derived values build on getTier.
 */
#include "model/Tiles/Tile.h"

#include <algorithm>
#include <cmath>

#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/RecordFields.h"
#include "model/Social/FriendObject.h"

namespace rf {

Tile::Tile(double id, std::string type, double difficulty, double scouting, bool owned, bool isLost,
           std::vector<double> objs, std::uint32_t food) {
  ID = id;
  TYPE = std::move(type);
  DIFFICULTY = difficulty;
  scoutingPoints = scouting;
  isOwned = owned;
  objectives = std::move(objs);
  lost = isLost;
  foodPoints = food;
  retakeTryHour = -1;
  eventHour = -1;
  xp = 0;
  extraNumber = 0;
  extraString = "";
  cancelled = false;
}

// Difficulties 1 to 3 are tier 1, 4 to 6 tier 2 and 7 to 9 tier 3; the default of -1 gives 0.
double Tile::getTier() const { return std::ceil(DIFFICULTY / 3); }

// The step within the tier, 1 to 3: difficulty 7 is tier 3, so 7 - 3 * 2 = 1, while 6 in tier 2
// gives 3.
double Tile::getUnitDifficulty() const { return toU32(DIFFICULTY - 3 * (getTier() - 1)); }

// A tile above its board's tier gets 4, one past the usual steps. An unset BOARD_ID is NaN,
// compares false and so takes the unit difficulty.
double Tile::getColorDifficulty() const { return BOARD_ID < getTier() ? 4 : getUnitDifficulty(); }

bool Tile::hasObjective(double objective) const {
  return std::find(objectives.begin(), objectives.end(), objective) != objectives.end();
}

std::string Tile::getBitmapString() const {
  const bool plain =
      TYPE.find(kind::HAZARD) == std::string::npos && TYPE.find(kind::BOOSTER) == std::string::npos;
  if (!plain) return TYPE;
  // The cast drops the decimals to_string prints for a double, so tier 3 ends in _3.
  return TYPE + "_" + std::to_string(static_cast<long long>(getTier()));
}

void Tile::describe(Fields& f) {
  fields::real(f, "BOARD_ID", BOARD_ID);
  fields::real(f, "ID", ID);
  fields::text(f, "TYPE", TYPE);
  fields::real(f, "DIFFICULTY", DIFFICULTY);
  fields::real(f, "X", X);
  fields::real(f, "Y", Y);
  fields::flag(f, "isOwned", isOwned);
  fields::u32(f, "unitSetup", unitSetup);
  fields::records(f, "units", units);
  fields::reals(f, "connectedTiles", connectedTiles);
  fields::real(f, "scoutingPoints", scoutingPoints);
  fields::reals(f, "objectives", objectives);
  fields::flag(f, "lost", lost);
  fields::s32(f, "retakeTryHour", retakeTryHour);
  fields::s32(f, "eventHour", eventHour);
  fields::u32(f, "numBorders", numBorders);
  fields::u32(f, "foodPoints", foodPoints);
  fields::record(f, "friendObject", friendObject);
  fields::real(f, "xp", xp);
  fields::flag(f, "cancelled", cancelled);
  fields::real(f, "extraNumber", extraNumber);
  fields::text(f, "extraString", extraString);
}

}  // namespace rf
