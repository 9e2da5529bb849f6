/*
 * Switches the store between three looks by showing and hiding the same children: waiting, failed
 * and stocked. The constructor begins with the waiting look, and init keeps the lists and opens
 * the items. From then on each "SWITCH" of the tabs refills the items through update.
 */
#include "screens/Store/StoreScreen.h"

#include "engine/text/TextField.h"
#include "screens/Store/StoreItems.h"
#include "ui/Tabs/TabsStore.h"
#include "ui/lang/LangTool.h"

namespace rf {

StoreScreen::StoreScreen() : tabs(child<TabsStore>("tabs")) {
  auto& box = child<DisplayObjectContainer>("loadingBox");
  LangTool::translate("#shop_connect", box.child<DisplayObjectContainer>("loadingBox").child<TextField>("textValue"),
                      true, false, true);
  LangTool::translate("#shop_error", box.child<DisplayObjectContainer>("errorBox").child<TextField>("textValue"));
  LangTool::translate("#retry", box.child<DisplayObjectContainer>("retryBtn").child<TextField>("textValue"));
  LangTool::translate("#shop_adverts", child<TextField>("lang_adverts"));
  LangTool::translate("#shop", child<TextField>("headerText"), true, false, true);
  showWaiting();
  tabs.initItems(store::kCards, store::kCrystals, store::kGold);
  tabs.on("SWITCH", this, "switch", [this](Event&) { update(); });
}

void StoreScreen::showWaiting() {
  // The name occurs at two levels: this outer box holds the inner loadingBox with the waiting
  // text, beside errorBox and the two buttons.
  auto& box = child<DisplayObjectContainer>("loadingBox");
  box.setVisible(true);
  box.child("loadingBox").setVisible(true);
  box.child("errorBox").setVisible(false);
  box.child("retryBtn").setVisible(false);
  box.child("closeBtn").setVisible(true);
  child("items").setVisible(false);
}

void StoreScreen::showError() {
  auto& box = child<DisplayObjectContainer>("loadingBox");
  box.setVisible(true);
  box.child("loadingBox").setVisible(false);
  box.child("errorBox").setVisible(true);
  box.child("retryBtn").setVisible(true);
  box.child("closeBtn").setVisible(true);
  child("items").setVisible(false);
}

void StoreScreen::init(const Lists& lists) {
  // The screen keeps its own copy, so later tab switches do not depend on the caller's map.
  lists_ = lists;
  known_ = true;
  child("loadingBox").setVisible(false);
  child("items").setVisible(true);
  update();
}

void StoreScreen::update() {
  // A tab can be switched while the products are still awaited; until init has run there is
  // nothing to show.
  if (!known_) return;
  const auto found = lists_.find(tabs.selectedTab);
  if (found == lists_.end()) return;
  child<StoreItems>("items").init(found->second, tabs.selectedTab);
}

}  // namespace rf
