#pragma once
// The glow that turns behind the gold and XP figures of the income reveal once they have been
// counted, pulsing now and then to draw the eye.
#include "engine/clips/MovieClip.h"

namespace rf {

class IncomeGlow : public MovieClip {
 public:
  static constexpr double kTurnSeconds = 7;
  static constexpr double kFirstPulseSeconds = 1;
  static constexpr double kPulseEverySeconds = 3;
  static constexpr double kPulseScale = 1.1;
  static constexpr double kPulseSeconds = 0.5;

  IncomeGlow();

  void show();

 private:
  void turn();
  void pulse();
  void onRemoved(Event& e);
};

}  // namespace rf
