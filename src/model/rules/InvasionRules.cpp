/*
 * Compares one random draw with a chance looked up by border count.
 */
#include "model/rules/InvasionRules.h"

#include "model/rules/GAMERULES.h"

namespace rf {

bool InvasionRules::tryInvasion(double numBorders) {
  // Drawn before the range check, so every call consumes one draw.
  const double draw = GAMERULES::perMilleDraw();
  if (!(numBorders >= 0 && numBorders < static_cast<double>(INVASION_CHANCES.size()))) return false;
  return draw < INVASION_CHANCES[static_cast<std::size_t>(numBorders)];
}

}  // namespace rf
