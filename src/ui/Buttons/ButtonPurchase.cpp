/*
 * Keeps a buy button's price label, grey tint and enabled flag in step. A press does something
 * here only in the disabled state, when gold was the reason.
 */
#include "ui/Buttons/ButtonPurchase.h"

#include "ui/Buttons/ButtonEvents.h"
#include "ui/util/NumberManager.h"

namespace rf {

ButtonPurchase::ButtonPurchase() : priceText_(child<TextField>("priceText")), tint_(child("tint")) {
  stop();
  tint_.setVisible(false);
  on(events::MouseDown, this, &ButtonPurchase::onPress);
}

void ButtonPurchase::init(double price) { priceText_.setText(NumberManager::applyDecimals(price)); }

void ButtonPurchase::enable() {
  decided_ = true;
  tint_.setVisible(false);
  isEnabled = true;
}

void ButtonPurchase::disable(bool moreGold) {
  decided_ = true;
  tint_.setVisible(true);
  isEnabled = false;
  moreGold_ = moreGold;
}

void ButtonPurchase::setMax() {
  // Replaces the price text, so init() has to run again before a price shows.
  priceText_.setText(kMaxed);
  disable(false);
}

void ButtonPurchase::onPress(MouseEvent&) {
  // moreGold_ can be left over from an earlier disable(), so isEnabled is tested too.
  if (decided_ && !isEnabled && moreGold_) dispatch(buttonEvents::MoreGold, true);
}

}  // namespace rf
