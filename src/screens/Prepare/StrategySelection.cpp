/*
 * Builds one card view for each strategy slot the player's level allows and keeps a parallel list
 * of the cards they show. A tap only marks the slot and sends an event; the new card arrives later
 * through updateSelectedCard, which fills the marked slot. The list is rebuilt after either kind
 * of change. The player is held by plain pointer, so it must outlive its use here.
 */
#include "screens/Prepare/StrategySelection.h"

#include <string>

#include "engine/clips/ClipLibrary.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Prepare/PrepareEvents.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

// A slot with no card of the player's shows the plain heal, the second of the strategy kinds.
const std::string& defaultKind() { return GAMERULES::CARDS_STRATEGY[1]; }

// Slots stand in one row, a card's width and a gap apart.
constexpr double kSlotStep = 200;

}  // namespace

StrategySelection::StrategySelection() : headerText(child<TextField>("headerText")) {
  stop();
  on(cardEvents::CardSelected, this, &StrategySelection::onTapped);
}

void StrategySelection::init(const Player& player) {
  player_ = &player;
  for (const auto& view : addedCards) removeChild(view.get());
  addedCards.clear();
  // The old selection points into the views just dropped, so it must not survive them.
  selectedCard = nullptr;
  const auto slots = static_cast<std::size_t>(GAMERULES::getPlayerMaxStrategy(player.getLevel()));
  for (std::size_t i = 0; i < slots; ++i) {
    std::shared_ptr<StrategyCard> card;
    // With three slots and one owned card, slot 0 shows that card and slots 1 and 2 get a fresh
    // default each. A null entry in the player's list is filled the same way.
    if (i < player.strategyCards.size()) card = player.strategyCards[i];
    if (!card) {
      card = std::make_shared<StrategyCard>();
      card->init(defaultKind());
    }
    auto view = ClipLibrary::current()->makeAs<CardGraphics>("CardGraphics");
    view->setName("card" + std::to_string(i));
    view->setPosition(static_cast<double>(i) * kSlotStep, 0);
    view->init(card, &player);
    view->initStrategyTitle();  // the slot names its card: an icon alone leaves the player guessing
    view->textBtn.setVisible(true);
    LangTool::translate("#change", view->textBtn.child<TextField>("textValue"));
    view->initSelectable();
    addChild(view);
    addedCards.push_back(view);
  }
  listCards();
}

void StrategySelection::updateSelectedCard(std::shared_ptr<StrategyCard> card) {
  // Without a slot tapped since the last init there is nowhere to put the card, and the call does
  // nothing.
  if (!selectedCard || !card) return;
  selectedCard->init(card, player_);
  selectedCard->initStrategyTitle();
  listCards();
}

void StrategySelection::listCards() {
  selectedCards.clear();
  // A view whose card is of another type yields a null entry rather than being skipped, so indexes
  // still match the slots.
  for (const auto& view : addedCards)
    selectedCards.push_back(std::dynamic_pointer_cast<StrategyCard>(view->card));
}

void StrategySelection::onTapped(Event& e) {
  auto* view = dynamic_cast<CardGraphics*>(e.target);
  if (!view) return;
  // Only a view from this list may become the selection, so an event from another card view is
  // ignored.
  for (const auto& slot : addedCards) {
    if (slot.get() != view) continue;
    selectedCard = view;
    dispatch(prepareEvents::StrategySelected);
    return;
  }
}

}  // namespace rf
