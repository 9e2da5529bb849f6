#pragma once
// One side's power charge in battle: ten steps of charge and a full look with a glow and a
// pulsing burst; using the power flares the burst and empties the meter. The player taps the
// own meter to use the power; the battle screen listens for that tap.
#include "engine/clips/MovieClip.h"

namespace rf {

class UltiAnimation;

class PowerMeter : public MovieClip {
 public:
  static constexpr double POWER_TARGET = 200;
  static constexpr int kSteps = 10;  // frames 1 to 10 while charging
  static constexpr int kFullFrame = 11;
  static constexpr double kGlowSeconds = 0.5;
  static constexpr double kPulseSeconds = 0.4;
  static constexpr double kPulseLowAlpha = 0.75;

  PowerMeter();

  double oldPower = 0;

  void init(double power, bool doAnimate = true);
  void activatePower();
  void disable();
  void enable();

  MovieClip& progress() const;
  DisplayObject& glow() const;
  UltiAnimation& burst() const;
  DisplayObject& veil() const;

 private:
  void pulse(bool down);
};

}  // namespace rf
