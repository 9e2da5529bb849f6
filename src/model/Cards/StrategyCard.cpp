/*
 * Marks a card as a strategy and lists its state after the base fields.
 */
#include "model/Cards/StrategyCard.h"

#include "model/Kinds.h"
#include "model/RecordFields.h"

namespace rf {

StrategyCard::StrategyCard() { TYPE = kind::STRATEGY; }

// Leaves consumed and used as they were, so reusing a card does not reset them.
void StrategyCard::init(std::string type, bool isConsumable) {
  strategyType = std::move(type);
  consumable = isConsumable;
}

void StrategyCard::describe(Fields& f) {
  Card::describe(f);
  fields::text(f, "strategyType", strategyType);
  fields::flag(f, "consumable", consumable);
  fields::flag(f, "consumed", consumed);
  fields::flag(f, "used", used);
}

}  // namespace rf
