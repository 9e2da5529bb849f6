/*
 * Shows a chest by its tier's frame and sends a bubbling event for each tap the tap rule counts,
 * once initListItem has armed that rule.
 */
#include "screens/Cards/ChestGraphics.h"

#include "core/Numbers.h"
#include "model/Cards/ChestCard.h"
#include "screens/Cards/CardEvents.h"

namespace rf {

ChestGraphics::ChestGraphics()
    : bg(child<MovieClip>("bg")), tap_(*this, [this] { dispatch(cardEvents::CardSelected, true); }) {
  bg.stop();
  setMouseChildren(false);
}

ChestGraphics::~ChestGraphics() = default;

void ChestGraphics::init(std::shared_ptr<ChestCard> chest) {
  card = std::move(chest);
  // A null chest is stored, but the frame shown before stays.
  if (card) bg.gotoAndStop(toS32(card->tier) + 1);
}

void ChestGraphics::initListItem(IOSScrollArea* scrollArea) {
  tap_.useScrollArea(scrollArea);
  tap_.listen();
}

}  // namespace rf
