/*
 * Lights the first icons up to the wanted level and writes the raid bonus next to them, coloured
 * by whether there is one.
 */
#include "screens/Social/WantedIcons.h"

#include <algorithm>

#include "core/Numbers.h"
#include "engine/text/TextField.h"
#include "model/NumberText.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {
constexpr double kPercent = 100;
}

WantedIcons::WantedIcons() {
  for (std::uint32_t i = 1; i <= kIcons; ++i) child<MovieClip>("icon" + numberText(i)).gotoAndStop("default");
}

// The tables hold multipliers, so 1.5 for the level and 1.1 for the difficulty give 50 + 10 = 60.
// Difficulty indexes its table directly, while level 1 is entry 0; level 0 returns early because
// it has no entry. Values past either table use the last one.
double WantedIcons::bonusPercent(std::uint32_t level, std::uint32_t difficulty) {
  const auto& wanted = GAMERULES::RAID_WANTED_BONUS;
  const auto& hard = GAMERULES::RAID_DIFFICULTY_BONUS;
  const double difficultyPart = (hard[std::min<std::size_t>(difficulty, hard.size() - 1)] - 1) * kPercent;
  if (level == 0) return difficultyPart;
  return (wanted[std::min<std::size_t>(level, wanted.size()) - 1] - 1) * kPercent + difficultyPart;
}

void WantedIcons::init(std::uint32_t level, bool hideBonus, std::uint32_t difficulty) {
  // Keeps the loop from asking for an icon beyond the fifth.
  level = std::min(level, kIcons);
  for (std::uint32_t i = 1; i <= level; ++i) child<MovieClip>("icon" + numberText(i)).gotoAndStop("active");
  auto& bonus = child<MovieClip>("bonusItems");
  bonus.setVisible(!hideBonus);
  const double percent = bonusPercent(level, difficulty);
  auto& text = bonus.child<TextField>("textValue");
  std::string shown = "+";
  shown += numberText(roundHalfUp(percent));
  shown += '%';
  text.setText(shown);
  text.setTextColor(percent > 0 ? kBonusColor : kNoBonusColor);
}

}  // namespace rf
