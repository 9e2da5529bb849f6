#pragma once
// The mastery screen's share of the document class: opening it beside the upgrades screen,
// the rank messages when a mastery reaches levels 3, 6 and 8, the tutorial task, saving, and
// the four help texts with the selected tribe's bonus.
#include <memory>
#include <string_view>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class MasteryScreen;

class MainMasteries : public Lifetime {
 public:
  static constexpr std::uint32_t kTutorialTaskMastery = 6;

  explicit MainMasteries(Main& main) : m_(main) {}

  void showMasteryScreen(Event* event = nullptr);
  void hideMasteryScreen(Event* event = nullptr);
  void updateMastery(Event* event);
  void showHelpCritical(Event* event = nullptr);
  void showHelpStrategy(Event* event = nullptr);
  void showHelpMorale(Event* event = nullptr);
  void showHelpProfession(Event* event = nullptr);
  bool isOpen() const;

  std::shared_ptr<MasteryScreen> masteryScreen;

 private:
  // The selected tribe's bonus of a mastery in percent, and the tribe's name.
  std::string bonusOf(std::string_view kind) const;
  std::string tribeName() const;

  Main& m_;
};

}  // namespace rf
