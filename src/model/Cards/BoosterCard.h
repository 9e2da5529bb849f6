#pragma once
// A booster that strengthens the one viking it is attached to. While attached, the viking's
// boosterCard is this record and boostedCardID is the viking's GUID; a free booster has "-1".
#include "model/Cards/Card.h"

namespace rf {

class BoosterCard : public Card {
 public:
  BoosterCard();
  std::string_view alias() const override { return "BoosterCard"; }
  void describe(Fields& f) override;
  void init() {}

  double effect = 1;
  std::string effectType = "ATK";
  double effectTier = 1;
  bool activated = false;
  std::string boostedCardID = "-1";
};

}  // namespace rf
