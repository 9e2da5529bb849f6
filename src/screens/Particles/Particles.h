#pragma once
// A rising stream of profession particles over a tinted, pulsing glow, for a viking with a
// profession: more particles the higher its level, and a new one from the bottom for every one
// that reaches the top, so the stream never ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class UnitCard;

class Particle : public MovieClip {
 public:
  static constexpr std::string_view kRemove = "REMOVE";
  static constexpr double kRiseUnitsSeconds = 20.0 / 316.0;  // seconds a unit of height
  static constexpr double kTurnSeconds = 5;

  Particle();

  MovieClip& particleGraphics;

  void init(bool doRotate = false);
  void dispose();
};

class Particles : public MovieClip {
 public:
  static constexpr int kBaseCount = 7;
  static constexpr int kLevelCount = 14;
  static constexpr int kWidth = 242;
  static constexpr double kScatterTop = 20;
  static constexpr int kScatterRange = 310;
  static constexpr double kBottom = 316;
  static constexpr int kBottomRange = 10;

  Particles();

  MovieClip& glow;

  void init(std::shared_ptr<UnitCard> unit);
  void removeParticles();

  const std::vector<std::shared_ptr<Particle>>& particles() const { return particles_; }
  // The count of particles for a viking's level.
  static int countFor(double level);

 private:
  void spawn(bool fromBottom);
  void pulse();
  void onParticleRemoved(Event& e);

  std::shared_ptr<UnitCard> card_;
  std::shared_ptr<UnitCard> previous_;
  int previousCount_ = 0;
  std::vector<std::shared_ptr<Particle>> particles_;
};

}  // namespace rf
