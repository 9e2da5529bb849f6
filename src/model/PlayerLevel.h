#pragma once
// The answer to a level query: the level, the XP gained into it, its span and the XP that ends it.
#include <string>

#include "core/Numbers.h"

namespace rf {

struct PlayerLevel {
  PlayerLevel(double gain_ = nan(), double lvl_ = nan(), double target_ = nan(), std::string title_ = "",
              double maxXp_ = nan())
      : gain(gain_), lvl(lvl_), target(target_), title(std::move(title_)), maxXp(maxXp_) {}

  double gain;
  double lvl;
  double target;
  std::string title;
  double maxXp;
};

}  // namespace rf
