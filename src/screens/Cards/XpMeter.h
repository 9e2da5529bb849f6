#pragma once
// The level badge of cards, avatars and player rows: the level number in `lvlText` over a
// background `bg`, and a gauge of 19 frames, from empty (1) to full (19), for the experience
// gained into the level. `animate` lays a pulse over the badge that fades away.
#include <memory>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"
#include "model/PlayerLevel.h"
#include "ui/MenuItems/LevelBadge.h"

namespace rf {

class XpMeter : public MovieClip, public LevelBadge {
 public:
  static constexpr int kFrames = 19;
  static constexpr double kPulseDelay = 0.25;
  static constexpr double kPulseSeconds = 0.75;

  XpMeter();

  MovieClip& bg;
  TextField& lvlText;

  void init(const PlayerLevel& level) override;
  void animate();
  void killAnimation();
  // Kept for callers; it shows nothing.
  void showCover(const PlayerLevel& playerLevel, const PlayerLevel& opponentLevel);

  // The gauge frame for gain into a level of the given target: 1 (empty) to 19 (full).
  static int gaugeFrame(double gain, double target);

  const std::shared_ptr<MovieClip>& pulse() const { return pulse_; }

 private:
  std::shared_ptr<MovieClip> pulse_;
};

}  // namespace rf
