/*
 * Marks a card as an item and adds its effect and equipped state to the base fields.
 */
#include "model/Cards/ItemCard.h"

#include "model/Kinds.h"
#include "model/RecordFields.h"

namespace rf {

ItemCard::ItemCard() { TYPE = kind::ITEM; }

void ItemCard::describe(Fields& f) {
  Card::describe(f);
  fields::real(f, "effect", effect);
  fields::text(f, "effectType", effectType);
  fields::flag(f, "equipped", equipped);
}

}  // namespace rf
