#pragma once
// The burst of a power meter: it pulses behind a full meter and flares out once when the power
// is used, growing and turning as it fades.
#include "engine/clips/MovieClip.h"

namespace rf {

class UltiAnimation : public MovieClip {
 public:
  static constexpr double kBurstAlpha = 0.7;
  static constexpr double kBurstSeconds = 1;
  static constexpr double kBurstScale = 2.4;
  static constexpr double kBurstRotation = -60;

  UltiAnimation();

  void animate();  // plays the burst once
  void reset();    // rotation 0, scale 1
};

}  // namespace rf
