#pragma once
// Builds the game on an engine's stage with the platform's services. The one place the
// programs make the game, so the game and the programs that run it meet here only.
#include <memory>

#include "platform/drive/DrivenGame.h"

namespace rf {

std::unique_ptr<DrivenGame> makeGame(Engine& engine, Services& services, const GameSetup& setup);

}  // namespace rf
