#pragma once
// The tasks box: the eight tutorial tasks, each with its tick box, its reward and a help button,
// and the bonus for finishing them all. A press on a row chooses its task and sends
// "TUTORIAL_SELECTED" (not bubbling); the close button sends "CLOSE_WINDOW". The tasks' own
// completion and pay-out are the game's.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class CheckBox2;

// One row of the tasks box.
class TutorialItem : public MovieClip {
 public:
  TutorialItem();
  // The row's text from its key; `header` keeps the translated text.
  void init(std::string_view textKey);
  CheckBox2& checkbox();

  std::uint32_t ID = 0;
  std::string header;
};

class TutorialsBox : public MovieClip {
 public:
  static constexpr const char* kSelected = "TUTORIAL_SELECTED";
  static constexpr std::uint32_t kTasks = 8;
  static constexpr std::uint32_t kFirstChoice = 5;
  static constexpr double kRewardShare = 0.2;  // of the base resource: 40 gold
  static constexpr double kPulseDelayS = 0.5;

  TutorialsBox();
  // Ticks the completed tasks and, a moment later, pulses the tick box of each one completed
  // since the box was last opened.
  void init(const std::vector<std::uint32_t>& completed, const std::vector<std::uint32_t>& pending);
  TutorialItem& row(std::uint32_t id);

  std::uint32_t selectedTutorial = kFirstChoice;
  std::string tutorialHeader;
};

// The help page of one task: what to do, line by line.
class TutorialObjectives : public MovieClip {
 public:
  static constexpr std::uint32_t kGoldPage = 5;

  TutorialObjectives();
  void init(std::string_view header, std::uint32_t task);
};

}  // namespace rf
