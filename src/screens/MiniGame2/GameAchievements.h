#pragma once
// The mining achievements box: the player's trophies from the daily contests (hidden when the
// highscores switch is off), the best score, and a bar with the six score targets.
#include <memory>

#include "engine/clips/MovieClip.h"

namespace rf {

class Player;
class Settings;

class GameAchievements : public MovieClip {
 public:
  static constexpr double kBarWidth = 579.942;
  static constexpr double kTopScore = 180;
  static constexpr std::uint32_t kAwardColor = 0x2D1008;

  GameAchievements();
  void init(const Player& player, const Settings& settings);
};

}  // namespace rf
