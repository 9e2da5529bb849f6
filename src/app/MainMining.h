#pragma once
// The mining game as the document class hosts it: opening its screen once the mining pictures
// are loaded, closing it, its help texts, the level-up task and the counters the invasion points
// keep on it.
#include <memory>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class MiniGame2;

class MainMining : public Lifetime {
 public:
  static constexpr std::uint32_t kTutorialTaskMining = 2;

  explicit MainMining(Main& main) : m_(main) {}

  void showMiningGame(Event* event = nullptr);
  void miningScreenReady();
  void hideMiningGame(Event* event = nullptr);
  void miningLevelUp(Event* event = nullptr);
  void miningCardTapped(Event* event = nullptr);
  void showHelpMiningCard(Event* event = nullptr);
  void showHelpMiningPractice(Event* event = nullptr);
  void showMiningAchievements(Event* event = nullptr);
  void hideMiningAchievements(Event* event = nullptr);

  // Invasion points regained while the game is open count into its visit counter.
  void regained(double points);
  // The regeneration ring of the game's invasion-point counter.
  void showApSeconds(double seconds);

  std::shared_ptr<MiniGame2> miningGame;

 private:
  bool loading_ = false;
  Main& m_;
};

}  // namespace rf
