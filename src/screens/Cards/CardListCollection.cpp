#include "screens/Cards/CardListCollection.h"

#include <cmath>
#include <string>

#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "model/NumberText.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/StripItem.h"

namespace rf {

CardListCollection::CardListCollection() { stop(); }

double CardListCollection::itemWidthAt(double scale, double padding) {
  return (kCardWidth * scale + padding) * kCardShare;
}

void CardListCollection::init(double padX, double padY, double columns, double rows) {
  numItems = 0;
  paddingX = padX;
  paddingY = padY;
  numColumns = columns;
  rowsPerScreen = rows;
}

void CardListCollection::addItem(const std::shared_ptr<DisplayObject>& item, IOSScrollArea* scrollArea, bool) {
  if (auto* stripItem = dynamic_cast<StripItem*>(item.get())) stripItem->initListItem(scrollArea);
  itemWidth_ = itemWidthAt(item->scaleX(), paddingX);
  double x = numItems * itemWidth_ + paddingX;
  if (paddingX < 0) x += 2 * std::abs(paddingX);
  item->setX(x);
  item->setName("item" + numberText(numItems));
  numItems += 1;
  addChild(item);
}

void CardListCollection::reset() {
  removeChildren();
  numItems = 0;
  dispatch(stripEvents::Empty, true);
}

void CardListCollection::removeItem(double itemID) {
  int index = -1;
  for (int i = 0; i < numChildren(); ++i) {
    auto* item = dynamic_cast<StripItem*>(getChildAt(i));
    if (item && item->listID == itemID) {
      index = i;
      break;
    }
  }
  if (index < 0) return;
  removeChildAt(index);
  numItems -= 1;
  auto& tweens = *Tweens::current();
  for (int i = index; i < numChildren(); ++i) {
    DisplayObject& item = *getChildAt(i);
    tweens.to(item, kSlideSeconds, {.x = item.x() - itemWidth_});
  }
  // Items take no taps while they slide, so a tap cannot land on a card that is moving under it.
  setMouseChildren(false);
  Scheduler::current()->delayedCall(kTapsBackSeconds, this, "tapsBack", [this] { setMouseChildren(true); });
  if (numItems == 0) dispatch(stripEvents::Empty, true);
}

void CardListCollection::updateIDs() {
  for (int i = 0; i < numChildren() && i < numItems; ++i) {
    if (auto* item = dynamic_cast<StripItem*>(getChildAt(i))) item->listID = i;
  }
}

void CardListCollection::updateArmory(const Player* player) {
  for (const auto& child : children()) {
    if (auto* view = dynamic_cast<CardGraphics*>(child.get())) view->updateArmory(player);
  }
}

void CardListCollection::resetPosition() { Tweens::current()->to(*this, kHomeSeconds, {.x = 0.0, .y = 0.0}); }

}  // namespace rf
