#pragma once
// Invading and taking a tile: the invasion starts from the tile panel or the retake panel,
// reveals the tile and opens the battle preparation (a hazard ends it at once), and charges the
// invasion points; a won tile battle takes the tile, records the objective won and adds the
// tile's own reward. Also keeps the player's list of runestone tiles.
#include <memory>

#include "core/Lifetime.h"

namespace rf {

class Main;
struct Event;
class Reward;

class MainTileInvasion : public Lifetime {
 public:
  static constexpr double kRetakeObjective = 4;

  explicit MainTileInvasion(Main& main) : m_(main) {}

  void invadeTile(Event* event = nullptr, bool tutorial = false);
  std::shared_ptr<Reward> takeTile(std::shared_ptr<Reward> reward);
  void updateTileBoosters();
  // Does nothing: a hazard has no screen of its own.
  void showHazardScreen() {}
  void hideHazardScreen() {}

 private:
  bool invadeHazard();
  void addTypeReward(Reward& reward);

  Main& m_;
};

}  // namespace rf
