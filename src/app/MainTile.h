#pragma once
// The tile panel's share of the document class: opening the panel over a tile the board has
// zoomed onto, answering its events (scouting and invading go to their shares; food, help and
// the once-only hints are answered here) and closing it with the board's zoom back, saving the
// tile when the panel changed it.
#include <memory>

#include "core/Lifetime.h"

namespace rf {

class Main;
class Tile;
struct Event;

class MainTile : public Lifetime {
 public:
  static constexpr double kHintDelaySeconds = 0.3;
  static constexpr double kSameTribeBlockSeconds = 0.3;

  explicit MainTile(Main& main) : m_(main) {}

  void showInvadeScreen(const std::shared_ptr<Tile>& tile, bool tutorial = false);
  // `fast`: the board is back at once (the invasion closes the panel).
  void hideInvadeScreen(bool fast = false);
  bool isScoutingTarget(const Tile& tile) const;

  void showMoreFood(Event* event = nullptr);
  void showHelpMoreIncome(Event* event = nullptr);
  void showHelpSameTribe(Event* event = nullptr);
  void showHelpRecommended(Event* event = nullptr);
  void showHelpTile(Event* event = nullptr);
  void showHelpCancel(Event* event = nullptr);
  void showHelpObjectives(Event* event = nullptr);
  void showHelpIncome(Event* event = nullptr);

 private:
  void wire();
  void showRecommended();

  Main& m_;
  // While the panel is being filled it is not yet on top, so a hint it asks for waits for it.
  bool filling_ = false;
  bool moreIncomeWaiting_ = false;
};

}  // namespace rf
