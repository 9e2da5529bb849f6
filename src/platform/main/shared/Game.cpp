#include "platform/main/shared/Game.h"

namespace rf {

namespace {
// The stage with nothing on it yet.
class EmptyGame final : public DrivenGame {
 public:
  SaveStore* store() override { return nullptr; }
};
}  // namespace

std::unique_ptr<DrivenGame> makeGame(Engine&, Services&, const GameSeed&) {
  // TODO: the app shell's Main is made here, on the stage, with the services and the seed.
  return std::make_unique<EmptyGame>();
}

}  // namespace rf
