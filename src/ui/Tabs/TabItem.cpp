/*
 * Passes each press on the tab up as a bubbling tap sound; choosing a tab is left to the bar.
 */
#include "ui/Tabs/TabItem.h"

#include "ui/Buttons/ButtonEvents.h"

namespace rf {

TabItem::TabItem() : textValue(child<TextField>("textValue")) {
  stop();
  setMouseChildren(false);
  on(events::MouseDown, this, &TabItem::onPress);
}

void TabItem::onPress(MouseEvent&) { dispatch(buttonEvents::SoundTap, true); }

}  // namespace rf
