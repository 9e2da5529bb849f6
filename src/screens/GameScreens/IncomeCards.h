#pragma once
// The tile income icons the board shows for what a tile will pay: a row of small card icons for
// the cards a tile is expected to give (the last one cut to the fraction of a card), and a gold
// icon by the tile's tier.
#include <array>

#include "engine/clips/MovieClip.h"

namespace rf {

class Player;
class Tile;

class IncomeCard : public MovieClip {
 public:
  static constexpr double kMaskUnit = 40.45;

  IncomeCard();

  MovieClip& card;
  DisplayObject& masking;

  // `val` of 1 or more shows the icon whole; a fraction shows that share of it.
  void init(const Tile& tile, double val);
};

class IncomeCards : public MovieClip {
 public:
  static constexpr int kIcons = 4;
  static constexpr double kIconStep = 38;
  static constexpr std::array<double, kIcons> kGaps = {0, 10, 8, 0};
  static constexpr double kCenterShift = 25;

  IncomeCards();

  double numCards = 0;

  void init(const Tile& tile, const Player* player, bool centered = false);
  IncomeCard& icon(int i) const { return *icons_[static_cast<std::size_t>(i)]; }

 private:
  std::array<IncomeCard*, kIcons> icons_{};
};

class IncomeGold : public MovieClip {
 public:
  IncomeGold();
  void init(const Tile& tile, const Player* player);
};

}  // namespace rf
