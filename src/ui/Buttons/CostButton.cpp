/*
 * Shows a cost on two stacked text fields and switches frame and text colour with the enabled
 * state; the raid variant adds hiding the cost.
 */
#include "ui/Buttons/CostButton.h"

#include <string>

#include "ui/util/FontManager.h"

namespace rf {

ButtonAP::ButtonAP() : apCost(child<TextField>("apCost")), apCostBack(child<TextField>("apCostBack")) {
  setMouseChildren(false);
}

void ButtonAP::init(std::string_view, std::uint32_t cost) {
  // A cost of 12 gives "12", 0 gives an empty text; both fields get the same string so the shadow
  // matches.
  std::string shown = cost == 0 ? std::string() : std::to_string(cost);
  apCost.setText(shown);
  apCostBack.setText(shown);
}

void ButtonAP::enable() {
  isEnabled = true;
  gotoAndStop("active");
  // Only the front text is recoloured; the shadow keeps its colour.
  FontManager::setFontColor(apCost, kActiveColor);
}

void ButtonAP::disable() {
  isEnabled = false;
  gotoAndStop("disabled");
  FontManager::setFontColor(apCost, kDisabledColor);
}

ButtonRAID::ButtonRAID() { child("glow").setVisible(false); }

void ButtonRAID::enable() {
  ButtonAP::enable();
  apCost.setVisible(true);
  apCostBack.setVisible(true);
}

void ButtonRAID::disable() {
  ButtonAP::disable();
  apCost.setVisible(false);
  apCostBack.setVisible(false);
}

}  // namespace rf
