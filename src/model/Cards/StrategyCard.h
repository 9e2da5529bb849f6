#pragma once
// A battle strategy card, played once per battle. Never filed in a card collection: the
// player keeps chosen ones in strategyCards and owned consumables as kind texts.
#include "model/Cards/Card.h"

namespace rf {

class StrategyCard : public Card {
 public:
  StrategyCard();
  std::string_view alias() const override { return "StrategyCard"; }
  void describe(Fields& f) override;
  void init(std::string type, bool isConsumable = false);

  std::string strategyType;
  bool consumable = false;
  bool consumed = false;
  bool used = false;
};

}  // namespace rf
