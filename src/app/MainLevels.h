#pragma once
// The player's level-ups: every save first looks whether the XP has carried the player past the
// level last paid; the rewards of each level gained are paid at once, and the level-up box shows
// now, or as soon as the board is free again.
#include <cstdint>

#include "core/Lifetime.h"

namespace rf {

class Main;

class MainLevels : public Lifetime {
 public:
  static constexpr std::uint32_t kCrystalsPerLevel = 3;
  static constexpr std::int32_t kMasteryEvery = 5;  // levels 5, 10, 15 ...
  static constexpr std::int32_t kFoodFrom = 3;      // levels 3, 8, 13 ...
  static constexpr double kSocialHintLevel = 8;

  explicit MainLevels(Main& main) : m_(main) {}

  void checkPlayerLevel();
  void levelUp();
  void checkLevelUpDelay();

  bool delayedLevelUp = false;
  std::uint32_t crystalIncrease = 0;
  std::uint32_t mpIncrease = 0;
  std::uint32_t fpIncrease = 0;
  bool newSkill = false;
  std::int32_t numLevelsGained = 0;

 private:
  // The board is free for the box: no overlay open, and no preparation or battle running.
  bool boardFree() const;
  void hint(std::string_view flag, std::string_view title, std::string_view text);
  Main& m_;
};

}  // namespace rf
