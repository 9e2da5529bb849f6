#pragma once
// What the battle screen asks of the game around it: the guided tutorial's current step, whether
// its overlay is up, and starting a step when the player's turn comes. The document class hands one in; without one
// the battle plays with no tutorial.
#include <string>
#include <string_view>

namespace rf {

class BattleHost {
 public:
  virtual ~BattleHost() = default;
  virtual std::string tutorialStep() const = 0;
  virtual void checkTutorials(std::string_view step) = 0;
  // The tutorial's overlay speaks over the battle; the battle's own hint keeps quiet meanwhile.
  virtual bool tutorialShown() const { return false; }
};

}  // namespace rf
