/*
 * Builds a deck in two passes: first each tribe gets places in proportion to the enemy slots it
 * beats, filled with its best cards, then free places go to the best cards left over. Both passes
 * rank by the same order, and the result holds GUIDs, not cards.
 */
#include "model/rules/DeckRules.h"

#include <algorithm>
#include <map>

#include "model/Kinds.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

using Units = std::vector<std::shared_ptr<UnitCard>>;

// The tribe that beats each tribe.
std::string_view beaterOf(std::string_view tribe) {
  if (tribe == kind::UNIT1) return kind::UNIT3;
  if (tribe == kind::UNIT2) return kind::UNIT1;
  if (tribe == kind::UNIT3) return kind::UNIT2;
  return "";
}

void sortForDeck(Units& list) {
  // Cards equal in all five fields keep the order they had in the input.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (a->tier != b->tier) return a->tier > b->tier;
    if (a->profession != b->profession) return a->profession < b->profession;
    if (a->xp != b->xp) return a->xp > b->xp;
    if (a->weaponLvl != b->weaponLvl) return a->weaponLvl > b->weaponLvl;
    return a->armorLvl > b->armorLvl;
  });
}

}  // namespace

std::vector<std::string> DeckRules::getRecommendedCards(double setupID, const Player& player) {
  const auto lineUp = GAMERULES::getUnitSetupByID(setupID);
  std::map<std::string, double> counts;
  for (const auto& slot : lineUp) counts[std::string(beaterOf(slot))] += 1;

  std::map<std::string, Units> byTribe;
  if (player.cards) {
    for (const auto& u : player.cards->unitCards) {
      if (u) byTribe[u->unitType].push_back(u);
    }
  }
  for (auto& [tribe, list] : byTribe) sortForDeck(list);

  const auto deckSize = static_cast<std::size_t>(GAMERULES::CARDS_DECK_MAX);
  // The slots share 30 places: three slots give 10 each, so a tribe that beats two of them gets
  // 20. An empty line-up gives 0, leaving the whole deck to the second pass.
  const double perSlot =
      lineUp.empty() ? 0 : static_cast<double>(toU32(GAMERULES::CARDS_DECK_MAX / lineUp.size()));

  std::vector<std::string> taken;
  Units rest;
  for (const auto& tribe : GAMERULES::MOB_TYPES) {
    Units& list = byTribe[tribe];
    auto places = static_cast<std::size_t>(counts[tribe] * perSlot);
    if (places > list.size()) places = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i < places)
        taken.push_back(list[i]->GUID);
      else
        rest.push_back(list[i]);
    }
  }
  if (taken.size() < deckSize) {
    // Leftovers were gathered tribe by tribe, so they need sorting again to compare across tribes.
    sortForDeck(rest);
    for (const auto& u : rest) {
      if (taken.size() >= deckSize) break;
      taken.push_back(u->GUID);
    }
  }
  return taken;
}

}  // namespace rf
