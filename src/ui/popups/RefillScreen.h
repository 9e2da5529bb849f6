#pragma once
// The invasion-point refill box: buy a refill with crystals (the first one is free), go mining, or
// watch a video for points. Its opener fills and wires it.
#include "engine/clips/MovieClip.h"
#include "engine/time/Tweens.h"

namespace rf {

class RefillScreen : public MovieClip {
 public:
  static constexpr double kPulseScale = 1.05;
  static constexpr double kPulseS = 0.5;

  RefillScreen();
  // An endless pulse of the buy button, while the first refill is free.
  void zoom();

 private:
  TweenId pulse_ = 0;
};

}  // namespace rf
