/*
 * Shows one store record in a slot and keeps a copy of it, so a purchase listener can read the
 * pack from the event's target.
 */
#include "screens/Store/StoreItem.h"

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "ui/util/FontManager.h"
#include "ui/util/NumberManager.h"

namespace rf {

StoreItem::StoreItem() {
  stop();
  child<MovieClip>("itemType").gotoAndStop(std::string(store::kCards));
  child("btn").on(events::MouseDown, this, "buy", [this](Event&) {
    // Until init has stored a record there is nothing to buy, and the press sends nothing.
    if (storeItem) dispatch(storeEvents::PurchaseItem, true);
  });
}

void StoreItem::init(const StoreRecord& record, std::string_view kind) {
  storeItem = record;
  child<DisplayObjectContainer>("btn").child<TextField>("textValue").setText(record.priceString);
  // Spaces left at the end, for instance where a bracketed part was cut off, are trimmed before
  // display.
  std::string title = FontManager::toFirstCaps(record.formattedTitle);
  while (!title.empty() && title.back() == ' ') title.pop_back();
  child<TextField>("title").setText(title);
  child<TextField>("quantity").setText(NumberManager::applyDecimals(record.quantity));
  child<MovieClip>("itemType").gotoAndStop(std::string(kind));
}

}  // namespace rf
