#include "screens/Cards/HpMeter.h"

#include <algorithm>

#include "model/Cards/UnitCard.h"
#include "model/NumberText.h"

namespace rf {

HpMeter::HpMeter() : meter(child<MovieClip>("meter")), textValue(child<TextField>("textValue")) {
  stop();
  meter.gotoAndStop(1);
}

void HpMeter::init(UnitCard& unit, const Player* player, bool isBattle) {
  if (isBattle) {
    const double current = unit.currentHP;
    const double maximum = unit.maxHP;
    textValue.setText(numberText(current));
    // A record without its maximum (or past it) still draws a bar inside the plate.
    const double share = maximum > 0 ? std::clamp(current / maximum, 0.0, 1.0) : 0;
    meter.setWidth(share * kFullWidth);
    return;
  }
  textValue.setText(numberText(unit.getHP(player)));
  meter.setWidth(kFullWidth);
}

}  // namespace rf
