/*
 * Draws random values through random(), so the helpers share the one source held by the model
 * services; each helper takes exactly one number per call.
 */
#include "model/rules/CoreRules.h"

#include <cmath>

#include "core/Log.h"
#include "model/ModelServices.h"

namespace rf {

namespace {
constexpr double WEIGHT_TOTAL = 10000;
constexpr double PER_MILLE = 1000;
}  // namespace

double CoreRules::random() { return ModelServices::rules().next(); }

int CoreRules::pick(int n) {
  // Drawn before the range check, so an empty range still uses up one number.
  const double r = random();
  if (n <= 0) return 0;
  const int i = static_cast<int>(std::floor(r * n));
  return i < n ? i : n - 1;
}

double CoreRules::perMilleDraw() {
  const double r = random();
  return std::floor(r * PER_MILLE);
}

std::string CoreRules::getRandomMob() {
  const int tribe = pick(static_cast<int>(MOB_TYPES.size()));
  return "UNIT" + std::to_string(tribe + 1);
}

double CoreRules::getTier(const std::vector<double>& weights) {
  std::vector<double> sums = weights;  // the constant table is never changed
  // Running sums turn weights 7000, 2500, 500 into 7000, 9500, 10000; a draw of 7001 to 9500 then
  // gives tier 1.
  for (std::size_t i = 0; i + 1 < sums.size(); ++i) sums[i + 1] += sums[i];
  const double r = random();
  const double d = std::floor(r * WEIGHT_TOTAL) + 1;
  for (std::size_t i = 0; i < sums.size(); ++i) {
    if (d <= sums[i]) return static_cast<double>(i);
  }
  log::debug("TIER ERROR");
  return 0;
}

}  // namespace rf
