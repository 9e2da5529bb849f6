/*
 * Pairs each list of outcomes with a list of weights by position, and the functions draw an index
 * from the weights to choose the outcome. The two lists of a pair must therefore keep the same
 * length and order. Everything is static and keeps no state between calls. The tables are read
 * while drawing, so editing a weight changes the odds directly.
 */
#pragma once
// The factories of every new card and of a new board's random contents: building kinds, tile
// boosters and the defenders' line-ups.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class Card;
class UnitCard;
class BoosterCard;
class ItemCard;
class StrategyCard;

struct FactoryRules {
  static inline const std::vector<std::string> CARD_TYPES = {"UNIT", "BOOSTER"};
  // Of 10000 draws, 8200 give a unit and 1800 a booster.
  static inline const std::vector<double> CARD_CHANCE = {8200, 1800};
  // Compared with a per-mille draw, as is MOB_PROFESSION_CHANCE.
  static constexpr double MOB_TIER_CHANCE = 7;
  static constexpr double MOB_PROFESSION_CHANCE = 200;
  // The first entry stands for tier 1.
  static inline const std::vector<double> CHANCE_UNIT_TIERS = {9890, 100, 10};
  static inline const std::vector<std::string> BOOSTER_TYPES = {"ATK", "HP", "ARMORY"};
  // Each of the three rows sums to 10000. The highest effect rises from 0.75 percent at card tier
  // 1 to 12.5 percent at tier 3.
  static inline const std::vector<double> BOOSTER_EFFECT_CHANCE1 = {9175, 750, 75};
  static inline const std::vector<double> BOOSTER_EFFECT_CHANCE2 = {7250, 2500, 250};
  static inline const std::vector<double> BOOSTER_EFFECT_CHANCE3 = {4375, 4375, 1250};
  static inline const std::vector<std::string> TILE_TYPES = {"UNIT1", "UNIT2",   "UNIT3", "RESOURCE",
                                                             "FARM",  "MASTERY", "BLANK"};
  // Sums to 9960: the first entry also takes the 40 draws above the sum.
  static inline const std::vector<double> TILE_TYPES_CHANCE = {530, 530, 530, 1630, 1630, 1630, 3480};
  // One tribe, two tribes and all tribes, in that order.
  static inline const std::vector<double> MOB_SETUP_CHANCE = {2200, 3400, 4400};

  // A boosterEffectTier of -1 leaves the effect tier to chance.
  static std::shared_ptr<Card> getCard(std::string_view type, double tier, double boosterEffectTier = -1,
                                       bool isRandom = false, bool isRestored = false);
  static std::shared_ptr<UnitCard> getUnit(std::string_view type, double tier, bool setGender = false);
  static std::shared_ptr<BoosterCard> getBooster(double tier, double effectTier = -1,
                                                 std::string_view effectType = "");
  static std::shared_ptr<ItemCard> getItem(double tier);
  static std::shared_ptr<StrategyCard> getStratgeyCard(std::string_view type);
  // With ignoreName the unit name is left blank.
  static void initGender(UnitCard& card, bool ignoreName = false);
  static std::vector<std::shared_ptr<Card>> getRandomCards(int num, bool firstPurchase = false);
  static std::string getRandomTileType();
  static std::string getRandomBooster();
  static std::vector<std::string> getUnitSetupByID(double id);
  static std::uint32_t getUnitSetup();
  static std::uint32_t getSetupByUnits(const std::vector<std::string>& tribes);
  static std::vector<std::shared_ptr<UnitCard>> getUnits(double setupID, double difficulty);
  static void getUnitName(double) {}

  // The booster effect-tier weights of a card tier (tiers outside 1 to 3 take the nearest).
  static const std::vector<double>& boosterEffectChance(double tier);
};

}  // namespace rf
