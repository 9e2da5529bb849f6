#pragma once
// The battle flow's share of the document class as far as the shell calls it: a raid left open
// at the last stop, the daily quest and the battle screen's auto-roll. The battle comes with its
// own screens; until then these calls keep their places and do nothing.
#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;

class MainBattle : public Lifetime {
 public:
  explicit MainBattle(Main& main) : m_(main) {}

  void raidEnd();
  void checkDailyQuest();
  void dailyQuestCompleted(Event& event);
  void showDailyQuest(Event* event = nullptr);
  void stopAutoRoll();

 private:
  [[maybe_unused]] Main& m_;
};

}  // namespace rf
