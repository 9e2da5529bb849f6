#pragma once
// The tile panel's row of a tile's three objectives: cleared ones carry a checkmark and take no
// presses, the lowest uncleared one starts chosen, and a press picks another uncleared one. The
// chosen objective's glow pulses; `selectedObjective` is the one the invasion fights for.
#include <array>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "engine/display/DisplayEvents.h"
#include "engine/time/Tweens.h"

namespace rf {

class Objective : public MovieClip {
 public:
  static constexpr double kPulseDelaySeconds = 0.5;
  static constexpr double kPulseSeconds = 0.5;
  static constexpr double kPulseScale = 1.15;

  Objective();

  double ID = 0;
  bool cleared = false;

  MovieClip& bg;
  DisplayObject& checkmark;
  MovieClip& glow;

  void setDefault();
  // `shownBefore`: the panel was filled before, so the checkmark does not pulse in again.
  void setCleared(bool shownBefore);
  void setSelected();
};

class Objectives : public MovieClip {
 public:
  static constexpr int kObjectives = 3;
  static constexpr double kGlowDimSeconds = 2.5;
  static constexpr double kGlowBackSeconds = 0.25;
  static constexpr double kGlowDimAlpha = 0.5;

  Objectives();

  double selectedObjective = 0;
  DisplayObject& helpObjectivesBtn;

  void init(const std::vector<double>& cleared, bool shownBefore);
  void selectObjective(Objective& pressed);
  Objective& objective(int i) const { return *items_[static_cast<std::size_t>(i)]; }

 private:
  void pulseGlow(Objective& item);
  void stopGlow();

  std::array<Objective*, kObjectives> items_{};
  Objective* glowing_ = nullptr;
  TweenId glowTween_ = 0;
};

}  // namespace rf
