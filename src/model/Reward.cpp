/*
 * Builds, combines, logs and saves bundles of gains. Gold and XP stay real numbers, so fractions
 * survive merging and are rounded when parseReward applies the bundle. The other amounts are whole
 * from construction on.
 */
#include "model/Reward.h"

#include <sstream>

#include "core/Log.h"
#include "model/Cards/Card.h"
#include "model/RecordFields.h"

namespace rf {

// The four toU32 conversions happen here, so fractions in those amounts do not add up across later
// merges. Leaving out cards gives an empty list.
Reward::Reward(double gold, double xp, double ap, double crystals, double foodPoints, double masteryPoints,
               std::optional<std::vector<std::shared_ptr<Card>>> cards, std::string type) {
  TYPE = std::move(type);
  AP = toU32(ap);
  CARDS = cards ? std::move(*cards) : std::vector<std::shared_ptr<Card>>{};
  CONSUMABLES.clear();
  GOLD = gold;
  XP = xp;
  CRYSTALS = toU32(crystals);
  UNLOCKABLE = false;
  FOOD_POINTS = toU32(foodPoints);
  MASTERY_POINTS = toU32(masteryPoints);
  TILE_BOOSTER = "";
}

// Adds the other reward's gains to this one, while TYPE, REWARD_TIER and TILE_BOOSTER keep this
// reward's own values. The card objects are then shared by both rewards.
void Reward::mergeReward(const Reward& other) {
  GOLD += other.GOLD;
  AP += other.AP;
  XP += other.XP;
  FOOD_POINTS += other.FOOD_POINTS;
  CRYSTALS += other.CRYSTALS;
  MASTERY_POINTS += other.MASTERY_POINTS;
  // Appending to a copy keeps the source range valid even when a reward is merged with itself.
  std::vector<std::shared_ptr<Card>> cards = CARDS;
  cards.insert(cards.end(), other.CARDS.begin(), other.CARDS.end());
  CARDS = std::move(cards);
  std::vector<std::string> consumables = CONSUMABLES;
  consumables.insert(consumables.end(), other.CONSUMABLES.begin(), other.CONSUMABLES.end());
  CONSUMABLES = std::move(consumables);
  UNLOCKABLE = UNLOCKABLE || other.UNLOCKABLE;
}

// Returns nothing; the text goes to the debug log, and null cards are skipped.
void Reward::toString() const {
  std::ostringstream line;
  line << "Reward type: " << TYPE << " gold: " << GOLD << " xp: " << XP << " ap: " << AP
       << " crystals: " << CRYSTALS << " food: " << FOOD_POINTS << " mastery: " << MASTERY_POINTS
       << " unlockable: " << (UNLOCKABLE ? "true" : "false");
  log::debug(line.str());
  log::debug("Cards:");
  for (const auto& c : CARDS) {
    if (c) log::debug(c->TYPE + " " + c->GUID);
  }
}

void Reward::describe(Fields& f) {
  fields::real(f, "GOLD", GOLD);
  fields::real(f, "XP", XP);
  fields::flag(f, "UNLOCKABLE", UNLOCKABLE);
  fields::u32(f, "CRYSTALS", CRYSTALS);
  fields::u32(f, "AP", AP);
  fields::records(f, "CARDS", CARDS);
  fields::text(f, "TYPE", TYPE);
  fields::u32(f, "FOOD_POINTS", FOOD_POINTS);
  fields::u32(f, "MASTERY_POINTS", MASTERY_POINTS);
  fields::texts(f, "CONSUMABLES", CONSUMABLES);
  fields::u32(f, "REWARD_TIER", REWARD_TIER);
  fields::text(f, "TILE_BOOSTER", TILE_BOOSTER);
}

}  // namespace rf
