/*
 * Computes a unit's attack, hit points and armor factor, along with the mastery and profession
 * bonuses that feed them. Attack and hit points follow one pattern: a base is multiplied by tier,
 * upgrade and level factors, then by a share in which the remaining bonuses are added up, and
 * rounded once at the end. Mastery levels are read through masteryLevel, and masteryBonus turns
 * them into factors used by the profession effects, the enraged bonus and the morale roll. Except
 * for tryMorale, which draws a random number, these are plain calculations that change neither
 * card nor player.
 */
#include "model/rules/StrengthRules.h"

#include <utility>

#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "model/rules/TableIndex.h"

namespace rf {

namespace {

constexpr double PROFESSION_SHARE_DIVISOR = 4;
constexpr double PERCENT = 100;
// Matches MASTERY_LEVEL_MAX, so a mastery at level 8 gets its whole levelEffect.
constexpr double MASTERY_STEPS = 8;
constexpr std::uint32_t STUN_TURNS = 2;
constexpr std::uint32_t STUN_TURNS_MASTERED = 3;
// The test is strictly greater, so the longer stun starts at mastery level 8.
constexpr std::uint32_t STUN_MASTERY_ABOVE = 7;

// Step bonus levels: from 3 the first entry, from 6 the second, from 8 the third.
constexpr std::uint32_t SKILL_STEP_LEVELS[] = {3, 6, 8};

// Which tribe beats which.
struct Advantage {
  std::string_view winner, loser;
};
// The three pairs form a cycle, so each tribe beats one and loses to one.
const Advantage ADVANTAGES[] = {
    {kind::UNIT1, kind::UNIT2}, {kind::UNIT2, kind::UNIT3}, {kind::UNIT3, kind::UNIT1}};

// Ties a mastery's name to its smooth gain per level and to the table of its step bonuses.
struct MasteryKind {
  std::string_view name;
  double levelEffect;
  const std::vector<double>* steps;
};
// Stores the addresses of the step tables, so it doesn't depend on the vectors being filled before
// this array.
const MasteryKind MASTERY_KINDS[] = {
    {kind::MASTERY_CRITICAL, GAMERULES::MASTERY_LEVEL_EFFECT_CRITICAL, &GAMERULES::MASTERY_BONUS_CRITICAL},
    {kind::MASTERY_STRATEGY, GAMERULES::MASTERY_LEVEL_EFFECT_STRATEGY, &GAMERULES::MASTERY_BONUS_STRATEGY},
    {kind::MASTERY_MORALE, GAMERULES::MASTERY_LEVEL_EFFECT_MORALE, &GAMERULES::MASTERY_BONUS_MORALE},
    {kind::MASTERY_PROFESSION, GAMERULES::MASTERY_LEVEL_EFFECT_PROFESSION,
     &GAMERULES::MASTERY_BONUS_PROFESSION},
};

// Returns null for a name that is not in the table.
const MasteryKind* masteryKind(std::string_view name) {
  for (const auto& k : MASTERY_KINDS) {
    if (k.name == name) return &k;
  }
  return nullptr;
}

// The mastery levels of the tribes, found without composing their names: attacks ask for them
// far too often for that.
struct MasteryField {
  std::string_view tribe, kindName;
  std::uint32_t Player::*field;
};
// Covers the three tribes with the four mastery kinds. A pair left out still works through the
// slower lookup by name in masteryLevel.
const MasteryField MASTERY_FIELDS[] = {
    {kind::UNIT1, kind::MASTERY_CRITICAL, &Player::masteryUNIT1_CRITICAL},
    {kind::UNIT1, kind::MASTERY_STRATEGY, &Player::masteryUNIT1_STRATEGY},
    {kind::UNIT1, kind::MASTERY_MORALE, &Player::masteryUNIT1_MORALE},
    {kind::UNIT1, kind::MASTERY_PROFESSION, &Player::masteryUNIT1_PROFESSION},
    {kind::UNIT2, kind::MASTERY_CRITICAL, &Player::masteryUNIT2_CRITICAL},
    {kind::UNIT2, kind::MASTERY_STRATEGY, &Player::masteryUNIT2_STRATEGY},
    {kind::UNIT2, kind::MASTERY_MORALE, &Player::masteryUNIT2_MORALE},
    {kind::UNIT2, kind::MASTERY_PROFESSION, &Player::masteryUNIT2_PROFESSION},
    {kind::UNIT3, kind::MASTERY_CRITICAL, &Player::masteryUNIT3_CRITICAL},
    {kind::UNIT3, kind::MASTERY_STRATEGY, &Player::masteryUNIT3_STRATEGY},
    {kind::UNIT3, kind::MASTERY_MORALE, &Player::masteryUNIT3_MORALE},
    {kind::UNIT3, kind::MASTERY_PROFESSION, &Player::masteryUNIT3_PROFESSION},
};

std::uint32_t masteryLevel(const Player& player, std::string_view tribe, std::string_view kindName) {
  for (const auto& m : MASTERY_FIELDS) {
    if (m.tribe == tribe && m.kindName == kindName) return player.*m.field;
  }
  // Reached only for a pair outside the table. The name is built as prefix, tribe, underscore,
  // kind, and Player::level looks it up.
  std::string name(kind::MASTERY_PREFIX);
  name.append(tribe).append("_").append(kindName);
  return player.level(name);
}

// A factor made of 1, a gain that grows evenly with the level, and a step bonus. For CRITICAL at
// level 8, with a step bonus of 0.17, it is 1 + 0.2 + 0.17 = 1.37. The kind must be one listed in
// MASTERY_KINDS, because the entry is used without a null test.
double masteryBonus(const Player& player, std::string_view tribe, std::string_view kindName) {
  const MasteryKind* k = masteryKind(kindName);
  // Held as a double so that the division by 8 keeps its fraction.
  const double level = masteryLevel(player, tribe, kindName);
  return 1 + level / MASTERY_STEPS * k->levelEffect +
         GAMERULES::getMasterySkillBonus(player, tribe, kindName);
}

double tierFactor(double base, double tier) {
  for (double t = 2; t <= tier; ++t) base = base * GAMERULES::UNIT_TIER_INCREASE;
  return base;
}

double levelFactor(double value, double level) {
  // Only whole levels count: 2.5 multiplies once, just as 2 does.
  for (double l = 2; l <= level; ++l) value = value * GAMERULES::UNIT_LEVEL_EFFECT;
  return value;
}

// A tribe's upgrade level, found without composing its name (every attack value asks for it).
std::uint32_t tribeUpgrade(const Player& player, const UnitCard& card) {
  static constexpr std::pair<std::string_view, std::uint32_t Player::*> UPGRADES[] = {
      {kind::UNIT1, &Player::upgradeUNIT1}, {kind::UNIT2, &Player::upgradeUNIT2}, {kind::UNIT3, &Player::upgradeUNIT3}};
  for (const auto& [tribe, field] : UPGRADES) {
    if (card.unitType == tribe) return player.*field;
  }
  // A unit type outside the table is looked up by its composed name.
  return player.level(std::string(kind::UPGRADE_PREFIX).append(card.unitType));
}

// Gives the card's booster only if it has the wanted effect type, otherwise null. The pointer is
// borrowed from the card and must not outlive the booster.
const BoosterCard* boosterOf(const UnitCard& card, std::string_view effectType) {
  const BoosterCard* b = card.boosterCard.get();
  return (b && b->effectType == effectType) ? b : nullptr;
}

// The booster upgrade's factor, 1 without a player.
double boosterUpgrade(const Player* player) {
  return player ? GAMERULES::getUpgradeEffect(player->upgradeBOOSTER, kind::BOOSTER) : 1;
}

}  // namespace

double StrengthRules::getUnitLevel(const UnitCard& card) { return card.getLevel(); }

// Without a player, upgrade, training and tile boosts drop out. A tier 2, level 1 card with weapon
// level 1 then has 40 x 1.4 x 1.1 = 61.6, rounded to 62.
double StrengthRules::getUnitAtk(const UnitCard& card, const Player* player) {
  double base = tierFactor(UNIT_ATK_BASE, card.tier);
  // Upgrade level 0 leaves the base as it is.
  if (const std::uint32_t upgrade = player ? tribeUpgrade(*player, card) : 0; upgrade > 0) {
    base = base * GAMERULES::getUpgradeEffect(upgrade, kind::UNIT);
  }
  if (card.weaponLvl > 0) {
    const double w = tableAt(UNIT_UPGRADE_ATK_EFFECTS, card.weaponLvl);
    double weapon = w;
    if (const BoosterCard* armory = boosterOf(card, kind::ARMORY)) {
      const double trained = player ? GAMERULES::getTrainingEffect(player->trainingARMORY) - 1 : 0;
      const double b = tableAt(BOOSTER_EFFECT_ARMORY, armory->effectTier);
      const double u = boosterUpgrade(player);
      // Only the weapon's gain above 1 is strengthened, not the whole factor. With w = 1.2, b =
      // 0.2 and no player, the result is 1 + 0 + 0.2 x 1.2 = 1.24.
      weapon = 1 + (w - 1) * trained + (w - 1) * (1 + b) * u;
    }
    base = base * weapon;
  }
  const double attack = levelFactor(base, getUnitLevel(card));

  // These bonuses add up instead of compounding: an enraged card with a tier 2 ATK booster and no
  // player gets 1 + 0.33 + 0.35 = 1.68.
  double share = 1;
  if (card.enraged > 0) {
    share += UNIT_ENRAGED_EFFECT * (player ? getMasteryStrategyBonus(*player, card.unitType) : 1);
  }
  // A non-empty ID switches the bonus on; its size comes from this card's own level and tribe, not
  // from the chieftain's card.
  if (!card.chieftainID.empty()) share += getChieftainEffect(player, card);
  if (const BoosterCard* atk = boosterOf(card, kind::ATK)) {
    share += tableAt(BOOSTER_EFFECT_ATK, atk->effectTier) * boosterUpgrade(player);
  }
  if (player) {
    share += GAMERULES::getTrainingEffect(player->trainingATK) - 1;
    share += player->getTileBoostUnitATK();
  }
  return roundHalfUp(attack * share);
}

double StrengthRules::getUnitHP(const UnitCard& card, const Player* player) {
  double base = UNIT_HP_BASE;
  // A unit with a profession trades hit points for its skill: 130 becomes 100.1 before tier and
  // level.
  if (card.profession != GAMERULES::MOB_PROFESSION_DEFAULT) base = base * UNIT_HP_PROFESSION_DECREASE;
  base = tierFactor(base, card.tier);
  if (const std::uint32_t upgrade = player ? tribeUpgrade(*player, card) : 0; upgrade > 0) {
    base = base * GAMERULES::getUpgradeEffect(upgrade, kind::UNIT);
  }
  const double hp = levelFactor(base, getUnitLevel(card));

  double share = 1;
  // A card has one booster, so it can gain from HP here or from ATK in getUnitAtk, not both.
  if (const BoosterCard* booster = boosterOf(card, kind::HP)) {
    share += tableAt(BOOSTER_EFFECT_HP, booster->effectTier) * boosterUpgrade(player);
  }
  if (player) {
    share += GAMERULES::getTrainingEffect(player->trainingHP) - 1;
    share += player->getTileBoostUnitHP();
  }
  return roundHalfUp(hp * share);
}

// Returns the fraction of damage that still gets through, so smaller is better and 1 means no
// protection. Unlike attack and hit points it is not rounded.
double StrengthRules::getUnitArmorEffect(const UnitCard& card, const Player* player) {
  double a = tableAt(UNIT_UPGRADE_ARMOR_EFFECTS, card.armorLvl);
  // The tile boost works even on a unit without armor; the training and booster steps below need
  // an armor level above 0.
  if (player) a = a * (1 - player->getTileBoostUnitARMORY());
  if (card.armorLvl > 0 && player && player->trainingARMORY > 0) {
    const double t = GAMERULES::getTrainingEffect(player->trainingARMORY);
    a = a * (1 - (t - 1));
  }
  if (card.armorLvl > 0) {
    if (const BoosterCard* armory = boosterOf(card, kind::ARMORY)) {
      const double b = tableAt(BOOSTER_EFFECT_ARMORY, armory->effectTier);
      // The booster scales with the protection reached so far, 1 - a. With a = 0.8, b = 0.2 and no
      // player, this gives 0.8 x (1 - 0.2 x 0.2) = 0.768, so moving this step before training
      // would change the result.
      a = a * (1 - (1 - a) * b * boosterUpgrade(player));
    }
  }
  return a;
}

// Starts at a quarter of maxEffect and grows by 1.167 per level. The growth is about 4.01 at level
// 10, so a maxEffect of 100 goes from 0.25 to about 1.0 there. Nothing caps it at higher levels,
// and mastery is multiplied on top.
double StrengthRules::getProfessionEffect(double maxEffect, double lvl, const UnitCard& unit,
                                          const Player* player) {
  double value = maxEffect / PROFESSION_SHARE_DIVISOR;
  for (double l = 2; l <= lvl; ++l) value = value * UNIT_SKILL_EFFECTS_INCREASE;
  double effect = value / PERCENT;
  if (player) effect = effect * getMasteryProfessionBonus(*player, unit.unitType);
  return effect;
}

double StrengthRules::getBerserkerEffect(const Player* player, const UnitCard& unit) {
  return getProfessionEffect(UNIT_SKILL_EFFECTS_BERSERKER, getUnitLevel(unit), unit, player);
}
double StrengthRules::getShamanEffect(const Player* player, const UnitCard& unit) {
  return getProfessionEffect(UNIT_SKILL_EFFECTS_SHAMAN, getUnitLevel(unit), unit, player);
}
double StrengthRules::getRogueEffect(const Player* player, const UnitCard& unit) {
  return getProfessionEffect(UNIT_SKILL_EFFECTS_ROGUE, getUnitLevel(unit), unit, player);
}
double StrengthRules::getChieftainEffect(const Player* player, const UnitCard& unit) {
  return getProfessionEffect(UNIT_SKILL_EFFECTS_CHIEFTAIN, getUnitLevel(unit), unit, player);
}

double StrengthRules::getStunEffect(const Player& player, const UnitCard& unit) {
  return masteryLevel(player, unit.unitType, kind::MASTERY_STRATEGY) > STUN_MASTERY_ABOVE
             ? STUN_TURNS_MASTERED
             : STUN_TURNS;
}

// The order of the arguments matters: GOOD means faction1 beats faction2 and the target is alive.
// A losing match gives NEUTRAL, the same as an even one.
std::string StrengthRules::checkFactions(std::string_view faction1, std::string_view faction2,
                                         bool targetAlive) {
  for (const auto& a : ADVANTAGES) {
    if (a.winner == faction1 && a.loser == faction2 && targetAlive) return std::string(kind::GOOD);
  }
  return std::string(kind::NEUTRAL);
}

// Returns a fraction to be added, not a factor, and 0 for an unknown mastery type or a level below
// 3.
double StrengthRules::getMasterySkillBonus(const Player& player, std::string_view unitType,
                                           std::string_view masteryType) {
  const MasteryKind* k = masteryKind(masteryType);
  if (!k) return 0;
  const std::uint32_t level = masteryLevel(player, unitType, masteryType);
  // Goes from the highest step down so that the best one reached wins. CRITICAL at level 7 misses
  // 8, meets 6 and gives 0.1; going upwards would stop at 3.
  for (int step = 2; step >= 0; --step) {
    if (level >= SKILL_STEP_LEVELS[step]) return (*k->steps)[static_cast<std::size_t>(step)] / PERCENT;
  }
  return 0;
}

double StrengthRules::getMasteryCriticalBonus(const Player& player, std::string_view unitType) {
  return masteryBonus(player, unitType, kind::MASTERY_CRITICAL);
}
double StrengthRules::getMasteryProfessionBonus(const Player& player, std::string_view unitType) {
  return masteryBonus(player, unitType, kind::MASTERY_PROFESSION);
}
double StrengthRules::getMasteryMoraleBonus(const Player& player, std::string_view unitType) {
  return masteryBonus(player, unitType, kind::MASTERY_MORALE);
}
double StrengthRules::getMasteryStrategyBonus(const Player& player, std::string_view unitType) {
  return masteryBonus(player, unitType, kind::MASTERY_STRATEGY);
}

bool StrengthRules::tryMorale(const Player* player, std::string_view unitType, double numUnits) {
  // Drawn before the chance is known, so each call makes exactly one draw here.
  const double roll = GAMERULES::perMilleDraw();
  // numUnits counts from 1 while the table starts at 0: three units read 165, a chance of 16.5
  // percent.
  std::uint32_t chance = toU32(tableAt(BATTLE_MORALE_CHANCES, numUnits - 1));
  // With MORALE mastery at level 8 and a step bonus of 0.34 the factor is 1.74, which lifts 165 to
  // about 287 per mille.
  if (player) chance = toU32(chance * getMasteryMoraleBonus(*player, unitType));
  return roll < chance;
}

}  // namespace rf
