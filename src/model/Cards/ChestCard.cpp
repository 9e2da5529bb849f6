/*
 * Marks a card as a chest and adds its lock and reward to the base card's fields.
 */
#include "model/Cards/ChestCard.h"

#include "model/Kinds.h"
#include "model/RecordFields.h"
#include "model/Reward.h"

namespace rf {

ChestCard::ChestCard() { TYPE = kind::CHEST; }

void ChestCard::describe(Fields& f) {
  Card::describe(f);
  fields::flag(f, "locked", locked);
  fields::record(f, "reward", reward);
}

}  // namespace rf
