#pragma once
// The hit point bar of a viking's card: a bar `meter` of 90.15765 units when full and the
// number in `textValue`. In battle it shows what is left of the viking's hit points; outside,
// the full hit points the owner's upgrades and training give.
#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"

namespace rf {

class Player;
class UnitCard;

class HpMeter : public MovieClip {
 public:
  static constexpr double kFullWidth = 90.15765;

  HpMeter();

  MovieClip& meter;
  TextField& textValue;

  void init(UnitCard& unit, const Player* player, bool isBattle);
};

}  // namespace rf
