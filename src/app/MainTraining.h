#pragma once
// Skill training's share of the document class: one skill trains at a time on a one-second
// timer in the foreground, the time away is taken off on return, and a finished level raises
// the skill and pays its points. Each skill's time left is kept in the save store, so a skill
// switched away from keeps its progress; after a level nothing trains until the player picks.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;

class MainTraining : public Lifetime {
 public:
  static constexpr double kTickMs = 1000;
  static constexpr double kCounterPulseDelayS = 0.5;
  static constexpr std::uint32_t kHourS = 3600;
  static constexpr std::uint32_t kMinuteS = 60;
  // From this many hours on the list shows hours only.
  static constexpr std::uint32_t kHoursOnlyFrom = 10;

  explicit MainTraining(Main& main) : m_(main) {}

  void startTraining(const std::string& kind);
  void startTrainingTimer();
  void resumeTraining(double secondsAway);
  void trainingTickIncrement();
  void deactivateTraining();
  std::string getNextTraining() const;
  void switchTraining(Event* event = nullptr);
  void updateTrainingTimer();
  void updateTrainingItems();
  std::vector<std::string> getTrainingTimes() const;
  void showHelpTraining();

  // "2h0min", "41h19min", "42s": the running row's time.
  static std::string runningTimeText(std::uint32_t seconds);
  // The list's time: the same, but hours only from ten hours on.
  static std::string listTimeText(std::uint32_t seconds);

 private:
  std::string leftKey(const std::string& kind) const;
  std::uint32_t savedLeft(const std::string& kind) const;
  void showRunningTime(std::uint32_t seconds);

  Main& m_;
};

}  // namespace rf
