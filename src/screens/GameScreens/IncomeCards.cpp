/*
 * Turns a tile's expected card count into a row of up to four icons, the last masked to the
 * leftover fraction, and picks the frame of a card or gold icon from the tile's tier.
 */
#include "screens/GameScreens/IncomeCards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Numbers.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"

namespace rf {

IncomeCard::IncomeCard() : card(child<MovieClip>("card")), masking(child("masking")) {
  stop();
  card.stop();
  card.setMask(childPtr("masking"));
  masking.setWidth(0);
}

void IncomeCard::init(const Tile& tile, double val) {
  card.gotoAndStop(toS32(tile.getTier()));
  masking.setWidth(val * kMaskUnit);
}

IncomeCards::IncomeCards() {
  stop();
  for (int i = 0; i < kIcons; ++i) {
    icons_[static_cast<std::size_t>(i)] = &child<IncomeCard>("card" + std::to_string(i));
    icon(i).setVisible(false);
  }
}

void IncomeCards::init(const Tile& tile, const Player*, bool centered) {
  if (tile.TYPE == "BASE") {
    numCards = 1;
  } else {
    const auto chance = GAMERULES::getTileUnitChance(tile);
    numCards = chance.numCards + chance.extraChance;
  }
  const int shown = std::clamp(static_cast<int>(std::ceil(numCards)), 0, kIcons);
  for (int i = 0; i < kIcons; ++i) icon(i).setVisible(false);
  for (int i = 0; i < shown; ++i) {
    IncomeCard& c = icon(i);
    c.setVisible(true);
    // With numCards at 2.3, ceil gives three icons and the values passed are 2.3, 1.3 and 0.3, so
    // the third mask is 0.3 * 40.45, about 12.1 wide; kGaps[2] sets the icons 46 apart.
    c.init(tile, numCards - i);
    c.setX(i * (kIconStep + kGaps[static_cast<std::size_t>(shown - 1)]));
    if (centered) c.setX(c.x() - kCenterShift * shown);
  }
}

IncomeGold::IncomeGold() { stop(); }

void IncomeGold::init(const Tile& tile, const Player*) { gotoAndStop(toS32(tile.getTier())); }

}  // namespace rf
