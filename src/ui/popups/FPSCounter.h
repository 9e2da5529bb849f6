#pragma once
// The frame counter: measures the display rate every half second and, when made with its debug
// flag, shows the rate and the memory in use. Made without it, it measures and shows nothing.
#include <memory>

#include "engine/display/Geometry.h"
#include "engine/display/Sprite.h"

namespace rf {

class TextField;

class FPSCounter : public Sprite {
 public:
  static constexpr double kMeasureMs = 500;
  static constexpr double kTextSize = 22;
  static constexpr double kMemoryLineY = 70;

  FPSCounter(int x = 0, int y = 0, bool debug = false, Rgb textColor = 0xFFFFFF, bool background = false,
             Rgb backgroundColor = 0xFFFFFF);

  // One display frame at `nowMs` (the frame listener calls it).
  void frame(double nowMs);

  double rate() const { return rate_; }
  unsigned totalTicks() const { return totalTicks_; }
  TextField* rateLine() const { return rateLine_.get(); }
  TextField* memoryLine() const { return memoryLine_.get(); }

 private:
  unsigned frames_ = 0;
  double last_ = 0;
  double rate_ = 0;
  unsigned totalTicks_ = 0;
  std::shared_ptr<TextField> rateLine_;
  std::shared_ptr<TextField> memoryLine_;
};

}  // namespace rf
