/*
 * Declares the strength formulas as static functions over shared constant tables, so nothing here
 * needs an object. Most functions take the card and an optional player; a null player leaves out
 * what the player would add. Mastery comes in two parts that are summed: an even gain per level
 * and a bonus at certain steps. Tables are indexed by levels or tiers that start at 0, so their
 * lengths must cover the highest value a card can hold.
 */
#pragma once
// How strong a viking is (attack, hit points, damage taken) from its tier, level, equipment,
// booster and state and from the player behind it; the professions, tribe advantage, mastery
// bonuses and morale roll; and the numbers the battle reads.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class UnitCard;
class Player;

struct StrengthRules {
  // Attack of a tier 1, level 1 unit without equipment or bonuses.
  static constexpr double UNIT_ATK_BASE = 40;
  static constexpr double UNIT_HP_BASE = 130;
  // A factor for units whose profession is not the default one, leaving them 77 percent of the hit
  // points.
  static constexpr double UNIT_HP_PROFESSION_DECREASE = 0.77;
  // Applied once for each tier above 1, so tier 3 has 1.96 times the base.
  static constexpr double UNIT_TIER_INCREASE = 1.4;
  // Compounds for each level above 1, in attack and hit points alike.
  static constexpr double UNIT_LEVEL_EFFECT = 1.055;
  static constexpr double UNIT_ENRAGED_EFFECT = 0.33;
  static constexpr double UNIT_UPGRADE_MAX = 3;
  // Indexed by weapon level; entry 0 is 1, for no weapon.
  static inline const std::vector<double> UNIT_UPGRADE_ATK_EFFECTS = {1, 1.1, 1.2, 1.3};
  // Indexed by armor level as the damage let through, so the values fall where the weapon table's
  // rise.
  static inline const std::vector<double> UNIT_UPGRADE_ARMOR_EFFECTS = {1, 0.9, 0.8, 0.7};
  // Booster tables are indexed by the booster's effectTier, 0 to 2, not by its card tier.
  static inline const std::vector<double> BOOSTER_EFFECT_ATK = {0.1, 0.2, 0.35};
  static inline const std::vector<double> BOOSTER_EFFECT_HP = {0.1, 0.2, 0.35};
  static inline const std::vector<double> BOOSTER_EFFECT_ARMORY = {0.1, 0.2, 0.35};

  // Growth per level of a profession effect; nine steps take it to about 4 times its level 1
  // value.
  static constexpr double UNIT_SKILL_EFFECTS_INCREASE = 1.167;
  // The next four are percentages reached at about level 10. Level 1 gives a quarter of them: 25,
  // 7.5, 5.5 and 10.
  static constexpr double UNIT_SKILL_EFFECTS_BERSERKER = 100;
  static constexpr double UNIT_SKILL_EFFECTS_SHAMAN = 30;
  static constexpr double UNIT_SKILL_EFFECTS_CHIEFTAIN = 22;
  static constexpr double UNIT_SKILL_EFFECTS_ROGUE = 40;

  // The mastery calculation divides by 8 as well, in a constant of its own, so the two must change
  // together.
  static constexpr std::uint32_t MASTERY_LEVEL_MAX = 8;
  static inline const std::vector<std::string> MASTERY_LIST = {"CRITICAL", "STRATEGY", "MORALE",
                                                               "PROFESSION"};
  static inline const std::vector<std::string> MASTERY_TYPES = {
      "UNIT1_CRITICAL", "UNIT1_STRATEGY", "UNIT1_LUCK",       "UNIT1_MORALE",     "UNIT2_CRITICAL",
      "UNIT2_STRATEGY", "UNIT2_LUCK",     "UNIT2_MORALE",     "UNIT3_CRITICAL",   "UNIT3_STRATEGY",
      "UNIT3_LUCK",     "UNIT3_MORALE",   "UNIT1_PROFESSION", "UNIT2_PROFESSION", "UNIT3_PROFESSION"};
  // The gain at the full mastery level of 8, before the step bonus; level 4 gives half of it.
  static constexpr double MASTERY_LEVEL_EFFECT_MORALE = 0.4;
  static constexpr double MASTERY_LEVEL_EFFECT_CRITICAL = 0.2;
  static constexpr double MASTERY_LEVEL_EFFECT_STRATEGY = 0.25;
  static constexpr double MASTERY_LEVEL_EFFECT_PROFESSION = 0.2;
  // Step bonuses in percent for mastery levels 3, 6 and 8. Each replaces the one before it: level
  // 8 MORALE adds 34, not 62.
  static inline const std::vector<double> MASTERY_BONUS_MORALE = {8, 20, 34};
  static inline const std::vector<double> MASTERY_BONUS_CRITICAL = {4, 10, 17};
  static inline const std::vector<double> MASTERY_BONUS_STRATEGY = {5, 12, 21};
  static inline const std::vector<double> MASTERY_BONUS_PROFESSION = {4, 10, 17};

  static inline const std::vector<double> BATTLE_DICE_EFFECT = {0.2, 0.4, 0.6, 0.8, 1, 1.15};
  static constexpr double BATTLE_HEAL_EFFECT = 0.3;
  static constexpr double BATTLE_STUN_CHANCE = 25;
  static constexpr double BATTLE_STUN_BERSERKER_INCREASE = 1.4;
  static constexpr std::uint32_t BATTLE_DODGE_CHANCE = 250;
  static constexpr std::uint32_t BATTLE_DODGE_CHANCE_DEFAULT = 25;
  // Chances per mille, indexed by the number of units minus 1.
  static inline const std::vector<double> BATTLE_MORALE_CHANCES = {40, 90, 165, 260};
  static constexpr double BATTLE_MORALE_EFFECT = 1.5;
  static constexpr double FACTION_BONUS = 1.35;
  static constexpr std::uint32_t POWER_TARGET = 200;
  static constexpr double POWER_PERCENT_RATIO = 0.2;
  static constexpr double POWER_KILL_RATIO = 0.12;
  static constexpr double UNIT_XP_BASE = 100;
  // Comes to 33, a third of the base, against 20 for a defeat.
  static constexpr double UNIT_XP_KILL_BASE = UNIT_XP_BASE * 0.33;
  static constexpr double UNIT_XP_DEFEAT_BASE = UNIT_XP_BASE * 0.2;
  static constexpr double BATTLE_LOOT_CHANCE = 10;
  static constexpr std::uint32_t BATTLE_UNLOCKABLE_CHANCE = 20;
  static constexpr std::uint32_t BATTLE_CHEST_CHANCE = 20;
  static constexpr double UNIT_GOLD_DECREASE = 0.15;

  static double getUnitAtk(const UnitCard& card, const Player* player = nullptr);
  static double getUnitHP(const UnitCard& card, const Player* player = nullptr);
  // The result multiplies damage: 0.7 lets 70 percent through.
  static double getUnitArmorEffect(const UnitCard& card, const Player* player = nullptr);
  static double getUnitLevel(const UnitCard& card);
  // Here the player comes first and may be null, the reverse of the order in getUnitAtk.
  static double getBerserkerEffect(const Player* player, const UnitCard& unit);
  static double getShamanEffect(const Player* player, const UnitCard& unit);
  static double getRogueEffect(const Player* player, const UnitCard& unit);
  static double getChieftainEffect(const Player* player, const UnitCard& unit);
  // maxEffect is a percentage, while the result is a fraction.
  static double getProfessionEffect(double maxEffect, double lvl, const UnitCard& unit,
                                    const Player* player = nullptr);
  // Gives a number of turns, 2 or 3, and needs a player because it depends on STRATEGY mastery.
  static double getStunEffect(const Player& player, const UnitCard& unit);
  // With targetAlive false the answer is NEUTRAL whatever the factions are.
  static std::string checkFactions(std::string_view faction1, std::string_view faction2,
                                   bool targetAlive = true);
  // The four bonus getters return factors of at least 1, ready to multiply.
  static double getMasteryCriticalBonus(const Player& player, std::string_view unitType);
  static double getMasteryProfessionBonus(const Player& player, std::string_view unitType);
  static double getMasteryMoraleBonus(const Player& player, std::string_view unitType);
  static double getMasteryStrategyBonus(const Player& player, std::string_view unitType);
  // Unlike the four above, gives only the step part, as a fraction such as 0.1.
  static double getMasterySkillBonus(const Player& player, std::string_view unitType,
                                     std::string_view masteryType);
  // numUnits must be at least 1, since it is lowered by 1 to index the chances.
  static bool tryMorale(const Player* player, std::string_view unitType, double numUnits);
};

}  // namespace rf
