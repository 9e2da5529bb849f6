#pragma once
// The player's cards in four lists (vikings, items, boosters, chests), looked up and removed
// by GUID. Strategy cards are not filed here.
#include <memory>
#include <string_view>
#include <vector>

#include "core/Record.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/ChestCard.h"
#include "model/Cards/ItemCard.h"
#include "model/Cards/UnitCard.h"

namespace rf {

class CardCollection : public Record {
 public:
  std::string_view alias() const override { return "CardCollection"; }
  void describe(Fields& f) override;

  std::vector<std::shared_ptr<Card>> getAllCards() const;
  void addCards(const std::vector<std::shared_ptr<Card>>& cards);
  void addCard(const std::shared_ptr<Card>& card);
  void removeCard(const Card& card);
  // The first viking with that GUID; a miss logs and falls back to the first viking (or none).
  std::shared_ptr<UnitCard> getCardByID(std::string_view guid) const;

  std::vector<std::shared_ptr<UnitCard>> unitCards;
  std::vector<std::shared_ptr<ItemCard>> itemCards;
  std::vector<std::shared_ptr<BoosterCard>> boosterCards;
  std::vector<std::shared_ptr<ChestCard>> chestCards;
};

}  // namespace rf
