#pragma once
// The sea of a board's season laid far around its tiles. The board takes presses on it as on its
// land, so wherever the board is dragged within its bounds there is something to drag it back by.
#include "engine/clips/MovieClip.h"

namespace rf {

class BoardSea : public MovieClip {
 public:
  static constexpr double kSquare = 512;  // the season's picture repeats at this size

  void configure() override;
  // Lays the sea of board 1, 2 or 3.
  void init(int board);

 private:
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace rf
