/*
 * Fans six card backs diagonally and shows as many as there are reserves, with a count on the top
 * one. build() does not move the count, so updateVisibleCards() has to follow it.
 */
#include "screens/Battle/CardDeck.h"

#include <algorithm>
#include <string>

#include "engine/text/TextField.h"
#include "model/NumberText.h"

namespace rf {

CardDeck::CardDeck() {
  stop();
  for (int i = 1; i <= numCardsTotal; ++i) backs_[static_cast<std::size_t>(i - 1)] = &child("card" + std::to_string(i));
  child("shadow").setVisible(false);
}

Point CardDeck::getTopCardPosition() const {
  // An empty deck still answers with back 1, since back(0) would index outside the array.
  const int k = std::clamp(visible_, 1, numCardsTotal);
  return {back(k).x(), back(k).y()};
}

void CardDeck::updateVisibleCards(int n) {
  visible_ = std::clamp(n, 0, numCardsTotal);
  for (int i = 1; i <= numCardsTotal; ++i) back(i).setVisible(i <= visible_);
  child("shadow").setVisible(false);
  auto& count = child<TextField>("count");
  // The label takes the unclamped n: 9 shows six backs and the number 9.
  count.setText(n > 0 ? numberText(n) : "");
  const Point top = getTopCardPosition();
  count.setPosition(top.x - count.width() / 2, top.y - count.height() / 2);
}

void CardDeck::build(bool player) {
  for (int i = 1; i <= numCardsTotal; ++i) {
    const double d = buildDistance * i;
    if (player) {
      back(i).setPosition(-d, d);
    } else {
      back(i).setPosition(d, -d);
      back(i).setRotation(kEnemyTurn);
    }
  }
  child("shadow").setPosition(back(1).x() + kShadowX, back(1).y() + kShadowY);
}

}  // namespace rf
