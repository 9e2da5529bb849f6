#include "screens/Cards/CardList.h"

#include <cmath>

#include "engine/display/DisplayEvents.h"
#include "engine/time/Scheduler.h"
#include "model/Cards/UnitCard.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardListCollection.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {

CardStrip::CardStrip(Kind kind)
    : horizontal(child<CardListCollection>("horizontal")),
      scrollArea(child<IOSScrollArea>("scrollArea")),
      kind_(kind) {
  stop();
  scrollArea.setHorizontal();
  on(events::RemovedFromStage, this, &CardStrip::onRemoved);
  on(events::AddedToStage, this, &CardStrip::onAdded);
}

void CardStrip::onAdded(Event& e) {
  if (e.target == this) Scheduler::current()->onFrame(this, &CardStrip::onFrame);
}

void CardStrip::onFrame() {
  if (horizontal.x() != culledAt_ || horizontal.numItems != culledCount_ || horizontal.mouseChildren() == false) {
    cull();
  }
}

void CardStrip::cull() {
  culledAt_ = horizontal.x();
  culledCount_ = horizontal.numItems;
  const double scale = horizontal.scaleX();
  const double step = horizontal.itemWidth() * scale;
  if (step <= 0) return;
  // What one item covers of the strip: the card, without the spacing between cards.
  const double span = (horizontal.itemWidth() - horizontal.paddingX * CardListCollection::kCardShare) * scale;
  // The scroll area drags the row after this runs in a frame, so the band reaches one place
  // beyond each edge: a card coming in is made and shown before any of it is in the area.
  const double left = -step, right = scrollArea.width() + step;
  const double origin = horizontal.x() + horizontal.placeX(0) * scale;
  // Place i covers origin + i * step up to span further; those that meet the band are made.
  const int first = static_cast<int>(std::floor((left - span - origin) / step)) + 1;
  const int last = static_cast<int>(std::ceil((right - origin) / step)) - 1;
  if (horizontal.build(first, last) > 0) keepMadeItems();
  for (const auto& item : horizontal.children()) {
    const double x = horizontal.x() + item->x() * scale;
    item->setVisible(x < right && x + span > left);
  }
}

void CardStrip::keepMadeItems() {
  if (!madeOnDemand_ || !kind_.keepsItems) return;
  items.resize(static_cast<std::size_t>(horizontal.numItems));
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) items[i] = horizontal.itemPtrAt(static_cast<int>(i));
  }
}

CardStrip::~CardStrip() = default;

void CardStrip::init(double columnsPerScreen, double numRows, double paddingX, double paddingY,
                     double maskWidth, double maskHeight, double scale) {
  horizontal.setScale(scale);
  scrollArea.setWidth(maskWidth == kDefaultArea ? kind_.areaWidth : maskWidth);
  scrollArea.setHeight(maskHeight == kDefaultArea ? kind_.areaHeight : maskHeight);
  columns_ = columnsPerScreen;
  rows_ = numRows;
  horizontal.init(paddingX, paddingY, numRows, columnsPerScreen);
  // The area clips the row to its rectangle as it is when bound, so it binds once it is sized
  // (again when set up again, dropping the clip of the earlier size).
  if (auto old = horizontal.mask()) removeChild(old.get());
  horizontal.setMask(nullptr);
  scrollArea.setItem(childPtr("horizontal"));
}

void CardStrip::layOut(const StripItems& given) {
  for (const auto& item : given) horizontal.addItem(item, &scrollArea);
}

void CardStrip::decideScrolling(double width) {
  // A row scrolls when it holds more items than its columns; the common strip also scrolls when
  // its items at their own size are wider than the area, or the last would be out of reach.
  const double rowWidth = horizontal.numItems * horizontal.itemWidth() * horizontal.scaleX();
  const bool fits = !kind_.scrollsWhenWide || rowWidth <= scrollArea.width();
  const bool off = horizontal.numItems <= columns_ && fits;
  scrollArea.init(off, width);
  if (off) scrollArea.reset();
  cull();
}

void CardStrip::removeItem(double itemID) {
  horizontal.removeItem(itemID);
  if (horizontal.numItems <= rows_) {
    scrollArea.disable();
    horizontal.resetPosition();
  }
  updateIDs();
}

void CardStrip::updateIDs() { horizontal.updateIDs(); }

void CardStrip::removedFromStage() {
  if (kind_.keepsItems) items.clear();
}

void CardStrip::onRemoved(Event& e) {
  if (e.target != this) return;
  Scheduler::current()->offFrame(this, &CardStrip::onFrame);
  removedFromStage();
}

// ---- CardList.

CardList::CardList() : CardStrip({1280, 290, true, true}) {}

void CardList::initItems(const StripItems& given, double width, bool reset) {
  madeOnDemand_ = false;
  if (reset) {
    items.clear();
    scrollArea.reset();
  }
  items = given;
  horizontal.reset();
  layOut(given);
  decideScrolling(width);
  scrollArea.updateList();
  updateIDs();
  numCardsAdded += static_cast<std::uint32_t>(given.size());
}

void CardList::initPlaces(const StripMakers& makers, double width, bool reset) {
  if (reset) scrollArea.reset();
  items.clear();
  madeOnDemand_ = true;
  horizontal.reset();
  for (const auto& make : makers) horizontal.addPlace(make, &scrollArea);
  decideScrolling(width);
  scrollArea.updateList();
  updateIDs();
  numCardsAdded += static_cast<std::uint32_t>(makers.size());
}

void CardList::addItems(const StripItems& given, double width) {
  madeOnDemand_ = false;
  items.clear();
  layOut(given);
  items = given;
  decideScrolling(width);
  scrollArea.updateList();
  updateIDs();
  numCardsAdded += static_cast<std::uint32_t>(given.size());
}

void CardList::updateArmory(const Player* player) { horizontal.updateArmory(player); }

void CardList::replaceCard(const std::string& guid, std::shared_ptr<UnitCard> unitCard) {
  for (const auto& child : horizontal.children()) {
    auto* view = dynamic_cast<CardGraphics*>(child.get());
    if (!view || !view->card || view->card->GUID != guid) continue;
    view->card = unitCard;
    view->unitCard = unitCard;
    view->TYPE = unitCard ? unitCard->TYPE : std::string();
    view->refreshCard();
    return;
  }
}

void CardList::refreshCards(const std::string& strategyType) {
  for (const auto& child : horizontal.children()) {
    if (auto* view = dynamic_cast<CardGraphics*>(child.get())) view->refreshCard(strategyType);
  }
}

void CardStrip::appendAndScroll(const StripItems& given) {
  layOut(given);
  decideScrolling(-1);
  scrollArea.updateList();
  updateIDs();
}

void CardStrip::restartAndAppend(const StripItems& given) {
  scrollArea.reset();
  horizontal.reset();
  appendAndScroll(given);
}

// ---- The other strips start every fill from the beginning.

CardListMedium::CardListMedium() : CardStrip({890, 360, true}) {}

void CardListMedium::initItems(const StripItems& given) {
  items.clear();
  items = given;
  restartAndAppend(given);
}

void CardListMedium::addItems(const StripItems& given) { appendAndScroll(given); }

CardListEvent::CardListEvent() : CardStrip({1366, 360, false}) {}

void CardListEvent::initItems(const StripItems& given) { restartAndAppend(given); }

void CardListEvent::addItems(const StripItems& given) { appendAndScroll(given); }

CardListLong::CardListLong() : CardStrip({890, 360, true}) {}

void CardListLong::initItems(const StripItems& given, double, bool reset) {
  if (reset) {
    items.clear();
    scrollArea.reset();
  }
  items = given;
  restartAndAppend(given);
}

void CardListLong::addItems(const StripItems& given) { appendAndScroll(given); }

}  // namespace rf
