#pragma once
// The pulse that draws the eye to a clip: both scales jump up and ease back, once or a few times.
// One process-wide pulse: a new zoom takes it over, whatever clip was pulsing.
#include <memory>

namespace rf {

class DisplayObject;

class Zoomer {
 public:
  static constexpr double kScale = 1.25;
  static constexpr double kSeconds = 0.66;

  // A repeat target of 1 gives one pulse, 1.5 and 2 give two; 0 or below changes nothing.
  static void zoom(DisplayObject& clip, bool originalScale = true, double repeat = 1, double scale = kScale,
                   double seconds = kSeconds);
  static int pulses();

 private:
  static void pulse();
};

}  // namespace rf
