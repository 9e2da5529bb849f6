#pragma once
// What the menu bar's avatar needs of a level badge: to show a whole level record (its number and
// the experience gained into it). The card views' badge is one; the kit only knows this face of it.
#include "model/PlayerLevel.h"

namespace rf {

class LevelBadge {
 public:
  virtual ~LevelBadge() = default;
  virtual void init(const PlayerLevel& level) = 0;
};

}  // namespace rf
