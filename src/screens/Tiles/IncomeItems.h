#pragma once
// The income block of the tile panel: what the tile pays at each income event once it is known
// land. A base shows its card and half its board's gold, a barracks its expected cards (or its
// gold when switched to gold), a gold mine its gold, a runestone its effect and an ally's XP, the
// other kinds the XP an ally would earn there. A barracks expected to give more than one card
// sends the bubbling "MORE_INCOME".
#include <memory>

#include "engine/clips/MovieClip.h"

namespace rf {

class Tile;
class Player;
class TextField;
class IncomeCards;

class IncomeItems : public MovieClip {
 public:
  static constexpr const char* kMoreIncome = "MORE_INCOME";

  IncomeItems();

  TextField& allyText;
  MovieClip& boosterItems;
  IncomeCards& cards;
  TextField& lang_effect;
  TextField& lang_income;
  TextField& textValue1;
  TextField& textValue2;

  void init(const Tile& tile, const Player* player);
};

}  // namespace rf
