/*
 * Sets up one strip to suit the kind of item offered and turns a press on an item, from a card or
 * an ally row alike, into a single popup event.
 */
#include "screens/Cards/CardListPopup.h"

#include "screens/Cards/CardEvents.h"
#include "ui/lang/LangTool.h"

namespace rf {

CardListPopup::CardListPopup()
    : cardList(child<CardList>("cardList")),
      arrowMore(child("arrowMore")),
      closeBtn(child("closeBtn")),
      extraText(child<TextField>("extraText")),
      helpSwiper(child("helpSwiper")) {
  stop();
  cardList.on(cardEvents::CardSelected, this, &CardListPopup::onPicked);
  cardList.on(popupEvents::AllySelected, this, &CardListPopup::onPicked);
  extraText.setVisible(false);
  arrowMore.setVisible(false);
  cardList.init(0, 0, 0, 0, kStartWidth, kStartHeight);
  cardList.setX(0);
}

// A type other than the three named here keeps the strip as the constructor set it and only fills
// it.
void CardListPopup::init(const StripItems& cards, std::string_view type) {
  if (type == "CARDS" || type == "MINING_CARDS") {
    // Seven cards leave the arrow hidden, an eighth shows it.
    arrowMore.setVisible(cards.size() > kCardColumns);
    cardList.setX(kCardsX);
    cardList.init(kCardColumns, 0, 0, 0);
  } else if (type == "ALLIES") {
    extraText.setVisible(true);
    LangTool::translate("#select_ally", extraText);
    cardList.init(kAllyColumns, 0, 0, 0);
  }
  cardList.initItems(cards);
}

void CardListPopup::onPicked(Event& e) {
  selectedCard = dynamic_cast<DisplayObject*>(e.target);
  dispatch(popupEvents::PopupSelected);
}

}  // namespace rf
