#pragma once
// The eight tutorial tasks beside the guided tutorial: each pays 40 gold once when first done;
// all eight together pay 6 crystals once and hide the menu's tutorials item for good.
#include <cstdint>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;

class MainTutorials : public Lifetime {
 public:
  static constexpr double kTaskGoldShare = 0.2;  // of BOARD_RESOURCE_BASE: 40 gold

  explicit MainTutorials(Main& main) : m_(main) {}

  void checkCompletedTutorial(std::uint32_t id);
  void checkCompletedTutorials(Event* event = nullptr);
  void showTutorials(Event* event = nullptr);
  void hideTutorialsBox(Event* event = nullptr);
  void showObjectivesBox(Event* event = nullptr);
  void hideObjectivesBox(Event* event = nullptr);
  void showHelpEvents(Event* event = nullptr);

 private:
  Main& m_;
};

}  // namespace rf
