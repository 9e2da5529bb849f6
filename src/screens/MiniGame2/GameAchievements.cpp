/*
 * Shows the player's trophy counts, best score and a bar of score targets; the constructor sets
 * the fixed labels, and init reads the rest from the player and settings without changing either.
 */
#include "screens/MiniGame2/GameAchievements.h"

#include <algorithm>
#include <string>

#include "engine/text/TextField.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/rules/GAMERULES.h"
#include "ui/lang/LangTool.h"
#include "ui/util/NumberManager.h"

namespace rf {
namespace {
constexpr int kTrophies = 4;
}

GameAchievements::GameAchievements() {
  LangTool::translate("#achievements", child<TextField>("lang_achievements"), true, false, true);
  LangTool::translate("#trophies", child<TextField>("lang_trophies"));
}

void GameAchievements::init(const Player& player, const Settings& settings) {
  auto& awards = child<DisplayObjectContainer>("awards");
  awards.setVisible(settings.highscores);
  for (int i = 0; i < kTrophies; ++i) {
    // The player's list may hold fewer than four awards; a missing one counts as 0.
    const double count = static_cast<std::size_t>(i) < player.awards.size() ? player.awards[static_cast<std::size_t>(i)] : 0;
    auto& field = awards.child<TextField>("count" + std::to_string(i));
    field.setText(NumberManager::applyDecimals(count));
    field.setTextColor(kAwardColor);
  }
  child<TextField>("playerResult")
      .setText(LangTool::translateQuick("#my_best") + ": " + NumberManager::applyDecimals(player.miniGameHighscore));
  auto& bar = child<DisplayObjectContainer>("bar");
  // The zero marker, then one a target at its share of the bar.
  for (std::uint32_t i = 0; i <= GAMERULES::MINIGAME_ACH_TARGETS; ++i) {
    const std::uint32_t target = i == 0 ? 0 : GAMERULES::MINIGAME_ACH_BASE + (i - 1) * GAMERULES::MINIGAME_ACH_INCREASE;
    auto& marker = bar.child<DisplayObjectContainer>("marker" + std::to_string(i));
    // Dividing by the double kTopScore keeps the fraction: a target of 90 would stand at half the
    // bar, 289.971.
    marker.setX(target / kTopScore * kBarWidth);
    marker.child<TextField>("textValue").setText(NumberManager::applyDecimals(target));
  }
  // A best score above 180 is held at a full bar, while 45 fills a quarter of it. At zero the fill
  // is hidden and its width left alone.
  const double share = std::min(1.0, player.miniGameHighscore / kTopScore);
  auto& fill = bar.child("fill");
  fill.setVisible(share > 0);
  if (share > 0) fill.setWidth(share * kBarWidth);
}

}  // namespace rf
