#pragma once
// A chest that holds a reward until it is opened; its tier is the reward's tier 0 to 3.
#include <memory>

#include "model/Cards/Card.h"

namespace rf {

class Reward;

class ChestCard : public Card {
 public:
  ChestCard();
  std::string_view alias() const override { return "ChestCard"; }
  void describe(Fields& f) override;
  void init() {}

  bool locked = false;
  std::shared_ptr<Reward> reward;
};

}  // namespace rf
