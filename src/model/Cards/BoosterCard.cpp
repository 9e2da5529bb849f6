/*
 * Marks the card as a booster on construction and describes the fields of Card first, followed by
 * the booster's own five.
 */
#include "model/Cards/BoosterCard.h"

#include "model/Kinds.h"
#include "model/RecordFields.h"

namespace rf {

BoosterCard::BoosterCard() { TYPE = kind::BOOSTER; }

void BoosterCard::describe(Fields& f) {
  Card::describe(f);
  fields::real(f, "effect", effect);
  fields::text(f, "effectType", effectType);
  fields::real(f, "effectTier", effectTier);
  fields::flag(f, "activated", activated);
  fields::text(f, "boostedCardID", boostedCardID);
}

}  // namespace rf
