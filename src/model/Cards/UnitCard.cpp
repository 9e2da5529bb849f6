/*
 * Keeps a viking's experience, battle state and weakness after deaths. Level, hit points and
 * attack are worked out on request from XP, tier and the rules, while initBattle copies the hit
 * points into fields that a fight can change. Weakness is settled lazily, when isWeak is asked.
 */
#include "model/Cards/UnitCard.h"

#include "model/Cards/BoosterCard.h"
#include "model/Kinds.h"
#include "model/LevelManager.h"
#include "model/RecordFields.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"

namespace rf {

UnitCard::UnitCard() {
  TYPE = kind::UNIT;
  profession = GAMERULES::MOB_PROFESSION_DEFAULT;
}

void UnitCard::initAge() { age = roundHalfUp(TimeManager::getSecondsFromDate() / 60); }

void UnitCard::increaseXP(double val) {
  // Taken before the XP changes, so the comparison at the end can detect a new level.
  const double before = getLevel();
  xp += val;
  const double cap = LevelManager::getVikingMaxXP(toS32(tier));
  // The cap holds only while no change waits to be shown, so a card can end above it. A tier
  // without a curve has no cap (rather than a cap of 0 that would wipe the XP).
  if (cap > 0 && xp > cap && !updateXP) {
    // With a cap of 100 and 90 XP, a gain of 20 ends at 100 and leaves updateXP unset.
    xp = cap;
  } else {
    updateXP = true;
  }
  if (getLevel() > before) levelUp = true;
}

double UnitCard::getLevel() const { return LevelManager::getLevel(kind::CURVE_UNIT, xp, toS32(tier)).lvl; }

std::uint32_t UnitCard::getHP(const Player* player) const {
  return toU32(GAMERULES::getUnitHP(*this, player));
}

// Not const, because isWeak may close an expired weakness. The factors are applied to the
// unrounded value and rounding comes once, at the end.
std::uint32_t UnitCard::getAttack(const Player* player, std::string_view factionBonus) {
  double a = GAMERULES::getUnitAtk(*this, player);
  if (isWeak()) a = a * GAMERULES::UNIT_DEAD_EFFECT;
  if (factionBonus == kind::GOOD) a = a * GAMERULES::FACTION_BONUS;
  return toU32(roundHalfUp(a));
}

double UnitCard::getArmorEffect(const Player* player) const {
  return GAMERULES::getUnitArmorEffect(*this, player);
}

void UnitCard::initBattle(const Player* player) {
  currentHP = toS32(getHP(player));
  // Both start equal, so a heal is refused until the viking has lost hit points.
  maxHP = currentHP;
  alive = true;
  hasMoved = false;
  stunned = 0;
  enraged = 0;
  numKills = 0;
  chieftainID = "";
  chieftainLevel = 0;
}

// SWAP must match the whole text; the other kinds match anywhere in it, and the first match
// decides. An unlisted kind is accepted even for a dead viking.
bool UnitCard::effectEnabled(std::string_view type) const {
  if (type == kind::SWAP) return alive;
  if (type.find(kind::HEAL) != std::string_view::npos) return alive && currentHP < maxHP;
  if (type.find(kind::STUN) != std::string_view::npos) return alive;
  if (type.find(kind::ENRAGE) != std::string_view::npos) return alive && stunned == 0;
  return true;
}

// Hours left in the window, negative once it has passed. It does not test for a deadTime of -1, so
// the result has meaning only after a recorded death.
double UnitCard::getWeakRemainingTime() const {
  return GAMERULES::UNIT_DEAD_HOURS - (TimeManager::getTotalHours() - deadTime);
}

bool UnitCard::isWeak() {
  if (deadTime == -1) return false;
  const double d = TimeManager::getTotalHours() - deadTime;
  // Inside the window the viking is weak only when deadCount equals the limit exactly; fewer
  // deaths do not weaken it.
  if (d < GAMERULES::UNIT_DEAD_HOURS) return deadCount == GAMERULES::UNIT_DEAD_COUNT;
  // Forgetting the time and the count together makes the next deaths count from zero.
  deadTime = -1;
  deadCount = 0;
  return false;
}

void UnitCard::describe(Fields& f) {
  Card::describe(f);
  fields::flag(f, "alive", alive);
  fields::text(f, "profession", profession);
  fields::s32(f, "hp", hp);
  fields::s32(f, "maxHP", maxHP);
  fields::s32(f, "currentHP", currentHP);
  fields::u32(f, "attack", attack);
  fields::u32(f, "armorLvl", armorLvl);
  fields::u32(f, "weaponLvl", weaponLvl);
  fields::u32(f, "trainingPoints", trainingPoints);
  fields::text(f, "unitType", unitType);
  fields::text(f, "unitName", unitName);
  fields::u32(f, "gender", gender);
  fields::flag(f, "hasMoved", hasMoved);
  fields::flag(f, "hasMorale", hasMorale);
  fields::flag(f, "dodge", dodge);
  fields::u32(f, "stunned", stunned);
  fields::u32(f, "enraged", enraged);
  fields::record(f, "boosterCard", boosterCard);
  fields::u32(f, "runes", runes);
  fields::u32(f, "numKills", numKills);
  fields::text(f, "chieftainID", chieftainID);
  fields::real(f, "chieftainLevel", chieftainLevel);
  fields::flag(f, "isTutorial", isTutorial);
  fields::real(f, "age", age);
  fields::flag(f, "hidden", hidden);
  fields::real(f, "deadTime", deadTime);
  fields::real(f, "oldDeadTime", oldDeadTime);
  fields::u32(f, "deadCount", deadCount);
  fields::flag(f, "isRestored", isRestored);
  fields::flag(f, "levelUp", levelUp);
  fields::flag(f, "updateXP", updateXP);
}

}  // namespace rf
