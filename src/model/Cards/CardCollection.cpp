/*
 * Files cards into four typed lists and finds or removes them by GUID. A card's TYPE picks the
 * list and a dynamic cast then confirms the class, so both must agree for it to be stored. The
 * lists share ownership of their cards with whoever else holds them.
 */
#include "model/Cards/CardCollection.h"

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "model/Kinds.h"
#include "model/RecordFields.h"

namespace rf {

namespace {
template <class T>
void removeByGuid(std::vector<std::shared_ptr<T>>& list, const std::string& guid) {
  // The search skips null entries and stops at the first match; a miss leaves the list as it is.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c && c->GUID == guid; });
  // guid may belong to the very card being erased, so it must not be read after this.
  if (it != list.end()) list.erase(it);
}

template <class T>
void append(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<Card>& card) {
  // A card whose class does not match its TYPE casts to null and is dropped silently.
  if (auto p = std::dynamic_pointer_cast<T>(card)) list.push_back(std::move(p));
}
}  // namespace

void CardCollection::describe(Fields& f) {
  fields::records(f, "unitCards", unitCards);
  fields::records(f, "itemCards", itemCards);
  fields::records(f, "boosterCards", boosterCards);
  fields::records(f, "chestCards", chestCards);
}

// The vector is a new one but its cards are shared: editing a card shows in the collection,
// removing one from the vector does not.
std::vector<std::shared_ptr<Card>> CardCollection::getAllCards() const {
  std::vector<std::shared_ptr<Card>> all;
  all.insert(all.end(), unitCards.begin(), unitCards.end());
  all.insert(all.end(), itemCards.begin(), itemCards.end());
  all.insert(all.end(), boosterCards.begin(), boosterCards.end());
  all.insert(all.end(), chestCards.begin(), chestCards.end());
  return all;
}

void CardCollection::addCards(const std::vector<std::shared_ptr<Card>>& cards) {
  for (const auto& c : cards) addCard(c);
}

void CardCollection::addCard(const std::shared_ptr<Card>& card) {
  if (!card) return;
  if (card->TYPE == kind::UNIT) {
    auto unit = std::dynamic_pointer_cast<UnitCard>(card);
    if (!unit) return;
    unitCards.push_back(unit);
    // Filing a viking sets its age anew, even if it had one. Duplicate GUIDs are not checked.
    unit->initAge();
  } else if (card->TYPE == kind::BOOSTER) {
    append(boosterCards, card);
  } else if (card->TYPE == kind::ITEM) {
    append(itemCards, card);
  } else if (card->TYPE == kind::CHEST) {
    append(chestCards, card);
  }
}

void CardCollection::removeCard(const Card& card) {
  if (card.TYPE == kind::UNIT)
    removeByGuid(unitCards, card.GUID);
  else if (card.TYPE == kind::BOOSTER)
    removeByGuid(boosterCards, card.GUID);
  else if (card.TYPE == kind::ITEM)
    removeByGuid(itemCards, card.GUID);
  else if (card.TYPE == kind::CHEST)
    removeByGuid(chestCards, card.GUID);
}

std::shared_ptr<UnitCard> CardCollection::getCardByID(std::string_view guid) const {
  for (const auto& u : unitCards) {
    if (u && u->GUID == guid) return u;
  }
  // Only vikings are searched, so a caller that needs the exact card must compare the GUID of the
  // result.
  log::warn("GUID NOT FOUND " + std::string(guid));
  return unitCards.empty() ? nullptr : unitCards.front();
}

}  // namespace rf
