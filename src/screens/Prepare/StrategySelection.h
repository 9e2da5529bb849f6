#pragma once
// The strategy slots of the battle preparation: one card view a slot, each with a "change"
// button. A tap on a slot makes it the one a new card goes into and sends "STRATEGY_SELECTED";
// `selectedCards` holds each slot's card in slot order.
#include <memory>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"

namespace rf {

class CardGraphics;
class Player;
class StrategyCard;

class StrategySelection : public MovieClip {
 public:
  StrategySelection();

  TextField& headerText;
  std::vector<std::shared_ptr<CardGraphics>> addedCards;
  CardGraphics* selectedCard = nullptr;
  std::vector<std::shared_ptr<StrategyCard>> selectedCards;

  void init(const Player& player);
  void updateSelectedCard(std::shared_ptr<StrategyCard> card);

 private:
  void listCards();
  void onTapped(Event& e);
  const Player* player_ = nullptr;
};

}  // namespace rf
