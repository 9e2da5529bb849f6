#pragma once
// The food markers of a tile: one lit marker per food point the player placed, up to three.
#include <array>

#include "engine/clips/MovieClip.h"

namespace rf {

class FoodItems : public MovieClip {
 public:
  FoodItems();
  void setDefault();
  void init(double count);

  std::array<MovieClip*, 3> items;
};

}  // namespace rf
