#pragma once
// Scouting: one tile of all three boards at a time gains a scouting point each minute until it
// is known land; minutes spent away are made up on return, and nothing moves while the device
// clock is under its penalty. The target survives restarts in the save store.
#include <memory>

#include "core/Lifetime.h"

namespace rf {

class Main;
class Tile;
struct Event;
class TileGraphics;

class BoardScouting : public Lifetime {
 public:
  static constexpr double kTickMs = 60000;

  explicit BoardScouting(Main& main) : m_(main) {}

  // Makes the tile the target (the tile panel's scout order) and starts the timer.
  void scoutTile(const Tile& tile);
  void startScoutingTimer();
  void scoutingTickIncrement(Event* tick = nullptr);
  void resumeScouting(double minutes);
  void deactivateScouting();
  bool isScouting() const;

 private:
  std::shared_ptr<Tile> target() const;
  bool targetIsShown() const;
  void withTargetView(void (*act)(TileGraphics&)) const;

  Main& m_;
};

}  // namespace rf
