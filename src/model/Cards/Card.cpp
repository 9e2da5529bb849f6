/*
 * Gives each new card a freshly created GUID and describes the fields that card types share;
 * BoosterCard calls this describe() before adding its own.
 */
#include "model/Cards/Card.h"

#include "model/GUID.h"
#include "model/RecordFields.h"

namespace rf {

Card::Card() {
  extraNumber = 0;
  extraString = "";
  xp = 0;
  // The qualified name is needed because the member GUID hides the type.
  GUID = rf::GUID::create();
}

void Card::describe(Fields& f) {
  fields::text(f, "TYPE", TYPE);
  fields::text(f, "NAME", NAME);
  fields::real(f, "tier", tier);
  fields::text(f, "GUID", GUID);
  fields::flag(f, "owned", owned);
  fields::real(f, "xp", xp);
  fields::flag(f, "isSelected", isSelected);
  fields::u32(f, "originalTier", originalTier);
  fields::text(f, "originalTribe", originalTribe);
  fields::flag(f, "isRare", isRare);
  fields::real(f, "extraNumber", extraNumber);
  fields::text(f, "extraString", extraString);
}

}  // namespace rf
