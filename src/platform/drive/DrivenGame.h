#pragma once
// What the driver needs of the game it runs: the save store it plays on. Made by the program's
// game factory on the engine's stage, and destroyed on restart.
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
};

struct GameSeed {
  std::uint64_t seed = 1;
};

using GameFactory = std::function<std::unique_ptr<DrivenGame>(Engine&, Services&, const GameSeed&)>;

}  // namespace rf
