#pragma once
// The skill training list of the upgrades screen: one row a skill with its button, the time of
// its next level, its effect meter and a grey tint once maxed. A press on a row that can still
// be trained sets `selectedID` and sends the bubbling "START_TRAINING"; the running row is
// marked with updateItem.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class Player;

class TrainingItem : public MovieClip {
 public:
  static constexpr double kDimAlpha = 0.5;
  static constexpr double kRunningSpacing = -1;

  TrainingItem();

  // Fills the row for its kind: level, effect text, time text; a maxed row takes no presses.
  void init(const Player& player, std::string_view timeText);
  void markRunning(std::string_view timeText);

  std::string ID;
  bool isTraining = false;
};

class TrainingItems : public MovieClip {
 public:
  static constexpr std::string_view kStartTraining = "START_TRAINING";

  TrainingItems();

  // The time texts come in the order of the skill kinds.
  void init(const Player& player, const std::vector<std::string>& timeTexts);
  void updateItem(std::string_view kind, std::string_view text);
  TrainingItem& item(std::string_view kind);

  // The effect text of a skill at a level: points paid so far for mastery and food, else "+L%".
  static std::string effectText(std::string_view skill, std::uint32_t level);

  std::string selectedID;
};

}  // namespace rf
