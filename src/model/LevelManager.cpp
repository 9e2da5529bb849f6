/*
 * Turns experience into levels by walking curves of growing spans. Each curve is built once into a
 * table of spans and running totals, which getLevel then searches from level 1. The totals for
 * reaching a level or the maximum are computed separately, with their own rounding, and do not
 * read those tables.
 */
#include "model/LevelManager.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/Log.h"
#include "model/Kinds.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

// Guards the tier - 1 indexing below: unitBase and unitSteps do no check of their own.
bool validTier(std::int32_t tier) {
  return tier >= 1 && tier <= static_cast<std::int32_t>(GAMERULES::NUM_TIERS);
}

double unitBase(std::int32_t tier) { return GAMERULES::UNIT_LEVEL_BASE[static_cast<std::size_t>(tier - 1)]; }

// One curve walked level by level: a first span and the rule for the next.
struct Curve {
  enum class Kind { Player, Mining, Unit } kind;
  double firstSpan;
  double top;
  double growth = GAMERULES::UNIT_LEVEL_INCREASE;

  // Gives the span of the given level from the one before. For a viking it also shrinks the growth
  // factor, so it must be called once per level, in rising order.
  double next(double level, double previous) {
    switch (kind) {
      case Kind::Player:
        return LevelManager::playerSpan(level);
      case Kind::Mining:
        return roundHalfUp(previous * GAMERULES::LEVEL_MINING_INCREASE);
      case Kind::Unit: {
        const double span = roundHalfUp(previous * growth);
        growth = growth * GAMERULES::UNIT_LEVEL_DECREASE;
        return span;
      }
    }
    return previous;
  }
};

// A curve's levels from the first, each with its span and the XP that ends it. The walk is the
// same arithmetic in the same order for every query, so it is made once and kept.
struct CurveStep {
  double span, end;
};

// Takes the curve by value, so growth starts fresh on each walk. Index 0 holds level 1, and end is
// the total XP at which a level is over.
std::vector<CurveStep> walk(Curve curve) {
  std::vector<CurveStep> steps;
  double span = curve.firstSpan;
  double end = curve.firstSpan;
  steps.push_back({span, end});
  for (double level = 2; level <= curve.top; ++level) {
    span = curve.next(level, span);
    end += span;
    steps.push_back({span, end});
  }
  return steps;
}

const std::vector<CurveStep>& playerSteps() {
  static const std::vector<CurveStep> steps =
      walk({Curve::Kind::Player, GAMERULES::LEVEL_PLAYER_BASE, GAMERULES::LEVEL_PLAYER_MAX});
  return steps;
}

const std::vector<CurveStep>& miningSteps() {
  static const std::vector<CurveStep> steps =
      walk({Curve::Kind::Mining, GAMERULES::LEVEL_MINING_BASE, GAMERULES::LEVEL_MINING_MAX});
  return steps;
}

const std::vector<CurveStep>& unitSteps(std::int32_t tier) {
  // The first call builds the tables of all tiers; later calls only index them.
  static const std::array<std::vector<CurveStep>, GAMERULES::NUM_TIERS> steps = [] {
    std::array<std::vector<CurveStep>, GAMERULES::NUM_TIERS> all;
    for (std::int32_t t = 1; t <= static_cast<std::int32_t>(GAMERULES::NUM_TIERS); ++t) {
      all[static_cast<std::size_t>(t - 1)] = walk({Curve::Kind::Unit, unitBase(t), GAMERULES::UNIT_LEVEL_MAX});
    }
    return all;
  }();
  return steps[static_cast<std::size_t>(tier - 1)];
}

}  // namespace

double LevelManager::playerSpan(double level) {
  if (level <= 1) return GAMERULES::LEVEL_PLAYER_BASE;
  // At level 2 this is 150 * 2.378 - 150, rounded up to 207; the next line makes that 200 and adds
  // the base.
  const double c = std::ceil(PLAYER_MULTIPLIER * std::pow(level, PLAYER_EXPONENT) - PLAYER_MULTIPLIER);
  return 100 * roundHalfUp(c / 100) + GAMERULES::LEVEL_PLAYER_BASE;
}

PlayerLevel LevelManager::getLevel(std::string_view target, double xp, std::int32_t unitTier) {
  // The player curve is the default, so any target other than mining or unit is answered from it.
  const std::vector<CurveStep>* steps = &playerSteps();
  if (target == kind::CURVE_MINING) {
    steps = &miningSteps();
  } else if (target == kind::CURVE_UNIT) {
    // Without a tier the curve has no first span: level 1 and nothing else is known.
    if (!validTier(unitTier)) return PlayerLevel(nan(), 1, nan(), "", nan());
    steps = &unitSteps(unitTier);
  }
  // Reaching an end exactly moves on to the next level. With spans 100 and 150 the ends are 100
  // and 250: 120 XP gives level 2 with 20 XP into it. The search stops at the last step, so
  // surplus XP stays in the top level and can exceed its span.
  std::size_t at = 0;
  while (xp >= (*steps)[at].end && at + 1 < steps->size()) ++at;
  const CurveStep& reached = (*steps)[at];
  return PlayerLevel(xp - (reached.end - reached.span), static_cast<double>(at + 1), reached.span, "", reached.end);
}

std::uint32_t LevelManager::getVikingMaxXP(std::int32_t unitTier) {
  // Zero means no curve; UnitCard::increaseXP relies on it to skip the cap.
  if (!validTier(unitTier)) return 0;
  std::uint32_t v = toU32(unitBase(unitTier));
  double g = GAMERULES::UNIT_LEVEL_INCREASE;
  double total = 0;
  for (double level = 2; level <= GAMERULES::UNIT_LEVEL_MAX; ++level) {
    // The span is made whole at each level before the next grows from it. The sum starts with
    // level 2, so the base span is not part of it.
    v = toU32(v * g);
    g = g * GAMERULES::UNIT_LEVEL_DECREASE;
    total += v;
  }
  return toU32(roundHalfUp(total));
}

double LevelManager::getXPtoLevel(double target, std::uint32_t unitTier) {
  if (!validTier(static_cast<std::int32_t>(unitTier))) return 0;
  double u = unitBase(static_cast<std::int32_t>(unitTier));
  double g = GAMERULES::UNIT_LEVEL_INCREASE;
  double total = 0;
  // Sums the spans below the target: level 1 needs 0, level 3 needs the base plus the base times
  // the first growth. Spans stay fractional and only the sum is rounded.
  for (double i = 1; i <= target - 1; ++i) {
    if (i > 1) {
      u = u * g;
      g = g * GAMERULES::UNIT_LEVEL_DECREASE;
    }
    total += u;
  }
  return roundHalfUp(total);
}

std::uint32_t LevelManager::getPlayerMaxXP() {
  std::uint32_t total = 0;
  // Leaves out the top level's own span, so the total is the XP at which that level begins.
  for (double level = 1; level <= GAMERULES::LEVEL_PLAYER_MAX - 1; ++level) total += toU32(playerSpan(level));
  return total;
}

void LevelManager::listLevels(double startLevel, double endLevel) {
  double previous = 0;
  // endLevel itself is not listed, so the defaults log levels 1 to 49.
  for (double level = startLevel; level < endLevel; ++level) {
    const double span = playerSpan(level);
    const double ratio = previous == 0 ? 0 : span / previous;
    const double gain = roundHalfUp((ratio - 1) * 100);
    log::debug("Level: " + std::to_string(static_cast<long long>(level)) +
               " XP: " + std::to_string(static_cast<long long>(span)) +
               " Gain: " + std::to_string(static_cast<long long>(gain)) + "%");
    previous = span;
  }
}

}  // namespace rf
