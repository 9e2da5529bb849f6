/*
 * Lays out a row of card views as numbered places, each holding a made item or the maker that will
 * build it. A place's x follows from its index and one shared item width, so addPlace can reserve
 * room with no view, and build later makes the places the strip scrolls near. numItems counts
 * places, made or not, while the row's children are the made items in place order. init comes
 * before a fill, since the spacing is worked out from its padding.
 */
#include "screens/Cards/CardListCollection.h"

#include <algorithm>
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
  places_.clear();
  invalidate();
}

double CardListCollection::placeX(int index) const {
  double x = index * itemWidth_ + paddingX;
  // The row starts |paddingX| from the left whatever the sign: with -10, place 0 lands at -10 + 20
  // = 10.
  if (paddingX < 0) x += 2 * std::abs(paddingX);
  return x;
}

void CardListCollection::layOut(DisplayObject& item, int index) {
  if (auto* stripItem = dynamic_cast<StripItem*>(&item)) stripItem->initListItem(scrollArea_);
  item.setX(placeX(index));
  item.setName("item" + numberText(index));
  if (!itemBox_) {
    if (auto box = item.localBounds()) {
      Rect placed = item.transform().mapRect(*box);
      // Kept relative to the place, so contentBounds can shift the box to any index.
      placed.x -= item.x();
      itemBox_ = placed;
    }
  }
}

void CardListCollection::addItem(const std::shared_ptr<DisplayObject>& item, IOSScrollArea* scrollArea, bool) {
  scrollArea_ = scrollArea;
  itemWidth_ = itemWidthAt(item->scaleX(), paddingX);
  const int index = static_cast<int>(numItems);
  layOut(*item, index);
  places_.push_back({nullptr, item});
  numItems += 1;
  addChild(item);
}

void CardListCollection::addPlace(ItemMaker make, IOSScrollArea* scrollArea, double itemScale) {
  scrollArea_ = scrollArea;
  itemWidth_ = itemWidthAt(itemScale, paddingX);
  places_.push_back({std::move(make), nullptr});
  numItems += 1;
  invalidate();
}

// Gives the child index for a new item: with places 0 and 2 made, place 3 goes in at 2, which
// keeps the drawing in row order.
int CardListCollection::madeBefore(int index) const {
  int made = 0;
  for (int i = 0; i < index; ++i) made += places_[static_cast<std::size_t>(i)].item ? 1 : 0;
  return made;
}

int CardListCollection::build(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(places_.size()) - 1);
  int made = 0;
  for (int i = first; i <= last; ++i) {
    Place& place = places_[static_cast<std::size_t>(i)];
    if (place.item || !place.make) continue;
    place.item = place.make();
    // Dropped even when it returned nothing, so no maker runs twice and such a place stays empty.
    place.make = nullptr;
    if (!place.item) continue;
    layOut(*place.item, i);
    // updateIDs passes over places without an item, so one made late gets its ID here.
    if (auto* stripItem = dynamic_cast<StripItem*>(place.item.get())) stripItem->listID = i;
    addChildAt(place.item, madeBefore(i));
    ++made;
  }
  return made;
}

DisplayObject* CardListCollection::itemAt(int index) const {
  if (index < 0 || index >= static_cast<int>(places_.size())) return nullptr;
  return places_[static_cast<std::size_t>(index)].item.get();
}

std::shared_ptr<DisplayObject> CardListCollection::itemPtrAt(int index) const {
  if (index < 0 || index >= static_cast<int>(places_.size())) return nullptr;
  return places_[static_cast<std::size_t>(index)].item;
}

void CardListCollection::reset() {
  removeChildren();
  places_.clear();
  numItems = 0;
  invalidate();
  // Sent even if the row was already empty; on a refill it comes before the new items are added.
  dispatch(stripEvents::Empty, true);
}

void CardListCollection::removeItem(double itemID) {
  // A made item answers to its listID, a place not made yet to its index (which updateIDs
  // would give it).
  int index = -1;
  for (int i = 0; i < static_cast<int>(places_.size()); ++i) {
    const Place& place = places_[static_cast<std::size_t>(i)];
    const auto* item = dynamic_cast<const StripItem*>(place.item.get());
    if (item ? item->listID == itemID : (!place.item && i == itemID)) {
      index = i;
      break;
    }
  }
  if (index < 0) return;
  if (auto& item = places_[static_cast<std::size_t>(index)].item) removeChild(item.get());
  places_.erase(places_.begin() + index);
  numItems -= 1;
  invalidate();
  auto& tweens = *Tweens::current();
  for (std::size_t i = static_cast<std::size_t>(index); i < places_.size(); ++i) {
    // Places not made yet need no slide: build gives them their x from the new index.
    if (DisplayObject* item = places_[i].item.get()) tweens.to(*item, kSlideSeconds, {.x = item->x() - itemWidth_});
  }
  // Items take no taps while they slide, so a tap cannot land on a card that is moving under it.
  setMouseChildren(false);
  // While taps are off, CardStrip::onFrame culls on each frame, so cards sliding into the area are
  // shown.
  Scheduler::current()->delayedCall(kTapsBackSeconds, this, "tapsBack", [this] { setMouseChildren(true); });
  if (numItems == 0) dispatch(stripEvents::Empty, true);
}

void CardListCollection::updateIDs() {
  // After place 1 of 0, 1, 2, 3 goes, the IDs 0, 2, 3 become 0, 1, 2.
  for (std::size_t i = 0; i < places_.size() && static_cast<double>(i) < numItems; ++i) {
    if (auto* item = dynamic_cast<StripItem*>(places_[i].item.get())) item->listID = static_cast<double>(i);
  }
}

void CardListCollection::updateArmory(const Player* player) {
  for (const auto& child : children()) {
    if (auto* view = dynamic_cast<CardGraphics*>(child.get())) view->updateArmory(player);
  }
}

void CardListCollection::resetPosition() { Tweens::current()->to(*this, kHomeSeconds, {.x = 0.0, .y = 0.0}); }

// The places not made yet, each taken to be as large as the first item made; the made items
// are measured as children.
std::optional<Rect> CardListCollection::contentBounds() const {
  if (!itemBox_) return std::nullopt;
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(places_.size()); ++i) {
    if (places_[static_cast<std::size_t>(i)].item) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) return std::nullopt;
  Rect box = *itemBox_;
  // With places 5 to 9 unmade, the box starts from placeX(5) and is four item widths wider than
  // one item; made places in between are covered too.
  box.x += placeX(first);
  box.width += placeX(last) - placeX(first);
  return box;
}

// The bounds also cover places with no view, so the row itself must not answer a hit.
bool CardListCollection::hitContent(Point, bool) const { return false; }

}  // namespace rf
