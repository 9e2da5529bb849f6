#pragma once
// The crystal shortage box: says that crystals are short and offers the store.
#include "engine/clips/MovieClip.h"

namespace rf {

class MoreCrystals : public MovieClip {
 public:
  MoreCrystals();
};

}  // namespace rf
