/*
 * Hands every field of a raid to the Fields object under a key spelled like its member, with the
 * tile passed as a nested record and not as a plain value.
 */
#include "model/Social/RaidObject.h"

#include "model/RecordFields.h"
#include "model/Tiles/Tile.h"

namespace rf {

void RaidObject::describe(Fields& f) {
  fields::u32(f, "raidID", raidID);
  fields::text(f, "attacker", attacker);
  fields::text(f, "attackerName", attackerName);
  fields::text(f, "attackerAvatar", attackerAvatar);
  fields::flag(f, "parsed", parsed);
  fields::text(f, "status", status);
  fields::text(f, "ally", ally);
  fields::u32(f, "day", day);
  fields::u32(f, "year", year);
  fields::u32(f, "month", month);
  fields::u32(f, "week", week);
  fields::record(f, "tile", tile);
}

}  // namespace rf
