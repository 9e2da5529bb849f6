#pragma once
// The radial progress ring (the invasion-point ring of the menu bar): a ring of wedge pins,
// 180 to the full circle, each a `ProgressPart` clip turned 2 degrees further. Its owner uses it
// as the mask of a coloured ring. Drawn at once, or pin by pin every 0.2 s when animated.
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class ProgressMasking : public MovieClip {
 public:
  static constexpr double kPinsPerCircle = 180;
  static constexpr double kDegreesPerPin = 2;
  static constexpr double kArcTurn = -90;
  static constexpr double kStepSeconds = 0.2;
  static constexpr double kMaxCircles = 10;
  static constexpr const char* kPinSymbol = "ProgressPart";
  static constexpr const char* kLarge = "large";

  ProgressMasking();

  void setProgress(double value, double maximum, std::string_view size = kLarge, bool arc = false,
                   bool animated = false);

  double pinCount() const { return current_; }  // -1 before the first drawing

 private:
  void addPin(int n);
  void removeTopPinsTo(int count);
  void animationStep();

  double current_ = -1;
  double maximum_ = 0;
  std::string size_ = kLarge;
  bool arc_ = false;
  bool animated_ = false;
  double newCount_ = 0;
  int animCounter_ = 0;
  int animTarget_ = 0;
};

}  // namespace rf
