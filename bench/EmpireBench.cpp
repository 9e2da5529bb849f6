// The empire overview's opening in the real game on the platform's loaders: all 93 tiles of the
// first board owned and their pictures loaded by the board, as a player who holds them has them,
// then the wall time from the menu's press to the overview on the stage, and the CPU time of
// the first frame that shows it. Fails above 100 ms.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "BenchCases.h"
#include "app/Main.h"
#include "model/Tiles/Tile.h"
#include "platform/BuildConfig.h"
#include "platform/drive/Driver.h"
#include "platform/main/shared/Game.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"

namespace rf::bench {
namespace {

constexpr double kBudgetMs = 100;
constexpr int kOpenings = 5;
constexpr double kStepSeconds = 0.016;
constexpr int kMaxSteps = 600;

bool run(Driver& driver, const std::string& line) {
  std::ostringstream out;
  std::string error;
  if (driver.execute(line, out, error)) return true;
  std::fprintf(stderr, "empire bench: %s: %s\n", line.c_str(), error.c_str());
  return false;
}

bool reachBoard(Driver& driver) {
  return run(driver, "wait 16") && run(driver, "tap Main.titleScreen.buttons.playBtn") && run(driver, "wait 3");
}

}  // namespace

int empireOverview() {
  const auto data = std::filesystem::temp_directory_path() / ("runefell-bench-empire-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  Driver::Options options;
  options.assetsFolder = assetsFolder();
  options.dataFolder = data.string();
  bool ok = false;
  {
    Driver driver(options, makeGame);
    std::string error;
    if (!driver.start(error) || !reachBoard(driver) || !Main::instance) {
      std::fprintf(stderr, "empire bench: %s\n", error.c_str());
      return 1;
    }
    // Every tile owned, then a new start: the board loads the pictures of what it holds.
    for (auto& [key, value] : Main::instance->boardTiles.map()) {
      if (auto tile = value.as<Tile>()) tile->isOwned = true;
    }
    Main::instance->save.saveGame();
    // Once play has begun, a start goes straight to the board.
    if (!run(driver, "restart") || !run(driver, "wait 3")) return 1;
    Main& main = *Main::instance;

    double worstMs = 0, totalMs = 0, frameMs = 0, cpuMs = 0;
    for (int i = 0; i < kOpenings; ++i) {
      const double start = wallMs();
      const double cpuStart = threadMs();
      main.empire.showEmpire();
      int steps = 0;
      while (!main.isShown("empireScreen") && steps++ < kMaxSteps) run(driver, "wait " + std::to_string(kStepSeconds));
      const double ms = wallMs() - start;
      cpuMs += threadMs() - cpuStart;
      if (!main.isShown("empireScreen")) {
        std::fprintf(stderr, "empire bench: the overview never opened\n");
        return 1;
      }
      const double before = threadMs();
      driver.engine().buildFrame();
      frameMs = threadMs() - before;
      worstMs = std::max(worstMs, ms);
      totalMs += ms;
      main.stack.close("gameInfo");
      main.empire.hideEmpire();
      run(driver, "wait 1");
    }
    int owned = 0;
    for (int id = 0; id < Collection::kTiles; ++id) {
      const auto* view = main.boardView.currentBoard->tileView(id);
      if (view && view->tile && view->tile->isOwned) ++owned;
    }
    std::printf("empire overview, %d tiles of the first board owned, %d openings:\n", owned, kOpenings);
    std::printf("  from the press to the overview on the stage: mean %.1f ms, worst %.1f ms (budget %.0f ms)\n",
                totalMs / kOpenings, worstMs, kBudgetMs);
    std::printf("  of which the game thread's CPU: mean %.1f ms (the pictures decode on the loader's threads)\n",
                cpuMs / kOpenings);
    std::printf("  its first frame's render list: %.2f ms of CPU\n", frameMs);
    ok = owned == Collection::kTiles && worstMs < kBudgetMs;
  }
  std::filesystem::remove_all(data);
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}

}  // namespace rf::bench
