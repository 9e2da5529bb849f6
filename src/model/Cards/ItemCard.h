#pragma once
// An item card. No draw makes one; it arises only where a reward carries it.
#include "model/Cards/Card.h"

namespace rf {

class ItemCard : public Card {
 public:
  ItemCard();
  std::string_view alias() const override { return "ItemCard"; }
  void describe(Fields& f) override;
  void init() {}

  double effect = nan();
  std::string effectType = "effect";
  bool equipped = false;
};

}  // namespace rf
