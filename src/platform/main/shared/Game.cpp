/*
 * Builds the game object and installs, through static setters, the random sources and device text
 * that the model code reads. Construction sets those up first, then opens the save folder, then
 * creates the game; destruction undoes this in reverse. The installed pointers lead into this
 * object, so two of them alive at once would overwrite each other's sources.
 */
#include "platform/main/shared/Game.h"

#include <filesystem>
#include <stdexcept>

#include "app/RunefellGame.h"
#include "core/Random.h"
#include "engine/store/SaveFolder.h"
#include "model/ModelServices.h"

namespace rf {

namespace {
// The game with its save folder and its random sources: the rules' draws, new identifiers and
// cosmetic shuffles each have their own generator, all from the one seed.
class Game final : public DrivenGame {
 public:
  Game(Engine& engine, Services& services, const GameSetup& setup)
      : rules_(setup.seed), ids_(setup.seed ^ kIdsSalt), cosmetic_(setup.seed ^ kCosmeticSalt) {
    ModelServices::setRules(&rules_);
    ModelServices::setIds(&ids_);
    ModelServices::setCosmetic(&cosmetic_);
    ModelServices::setDeviceText(services.device.capabilities);
    std::error_code ec;
    // A failure here is not reported by itself: the open that follows decides whether the folder
    // can be used.
    std::filesystem::create_directories(services.device.dataFolder, ec);
    auto opened = SaveFolder::open(services.device.dataFolder);
    if (!opened.folder) {
      // A constructor that throws never reaches its destructor, so the pointers to the dying
      // generators are cleared by hand.
      restoreSources();
      throw std::runtime_error(opened.error);
    }
    saves_ = std::move(opened.folder);
    game_ = std::make_unique<RunefellGame>(services, engine.stage(), engine.clips(), *saves_, setup.debugMode);
  }
  ~Game() override {
    // The game was built on a reference to the folder, so it goes first, while the generators are
    // still installed.
    game_.reset();
    saves_.reset();
    restoreSources();
  }

  SaveStore* store() override { return &game_->store(); }
  void close() override { game_->close(); }

 private:
  static constexpr std::uint64_t kIdsSalt = 0x6964730000000000ULL;
  static constexpr std::uint64_t kCosmeticSalt = 0x636f736d65746963ULL;

  static void restoreSources() {
    ModelServices::setRules(nullptr);
    ModelServices::setIds(nullptr);
    ModelServices::setCosmetic(nullptr);
    ModelServices::setDeviceText({});
  }

  SeededRandom rules_, ids_, cosmetic_;
  std::unique_ptr<SaveFolder> saves_;
  std::unique_ptr<RunefellGame> game_;
};
}  // namespace

std::unique_ptr<DrivenGame> makeGame(Engine& engine, Services& services, const GameSetup& setup) {
  return std::make_unique<Game>(engine, services, setup);
}

}  // namespace rf
