#pragma once
// What the programs need of the game they run: the save store it plays on, and word that the
// program ends. Made by the program's game factory on the engine's stage; destroyed on restart.
// A factory that cannot make the game (the saves are in use by another copy) throws with a
// sentence for the player.
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "engine/store/SaveStore.h"

namespace rf {

class DrivenGame {
 public:
  virtual ~DrivenGame() = default;
  // The store the game saves to, or null before there is one.
  virtual SaveStore* store() = 0;
  // The program is ending (after the deactivation): saves what a stop must not lose.
  virtual void close() {}
};

struct GameSetup {
  std::uint64_t seed = 1;
  // The developer switch: the debug save store and the menu's debug button. The game ships with
  // it off; only test equipment turns it on, to show the debug bar.
  bool debugMode = false;
};

using GameFactory = std::function<std::unique_ptr<DrivenGame>(Engine&, Services&, const GameSetup&)>;

}  // namespace rf
