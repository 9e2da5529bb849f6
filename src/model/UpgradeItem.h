#pragma once
// One upgrade the player asked to buy: its kind, the effect at the new level, the level and
// the gold price. Not saved.
#include <string>

#include "core/Numbers.h"

namespace rf {

struct UpgradeItem {
  UpgradeItem(std::string type_, double effect_, double lvl_, double price_)
      : effect(effect_), lvl(lvl_), price(price_), type(std::move(type_)) {}

  double effect = nan();
  double lvl = nan();
  double price = nan();
  std::string type;
};

}  // namespace rf
