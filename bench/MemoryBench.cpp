// The memory of a late game: the game loaded from the late game's folder in a new process and
// taken around its screens (the board, the card collection, the empire overview, boards 2 and
// 3 and back), then its resident memory, peak and heap read. That is the game without the GL
// driver: the game runs headless until then. Then its frames are drawn on the real renderer
// (the driver's libraries, its context and its copies of the pictures), and the memory read
// again: the growth is the driver's share. Fails when the game's own resident peak reaches
// 150 MB.
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchCases.h"
#include "BenchProcess.h"
#include "LateGame.h"
#include "app/Main.h"
#include "platform/BuildConfig.h"
#include "platform/drive/Driver.h"
#include "platform/main/shared/Game.h"

namespace rf::bench {
namespace {

constexpr double kBudgetMb = 150;
constexpr double kMb = 1024.0 * 1024.0;

struct Memory {
  double residentMb = 0, peakMb = 0, heapMb = 0;
};

double statusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1);
  }
  return 0;
}

Memory memoryNow() {
  Memory m;
  m.residentMb = statusKb("VmRSS") / 1024.0;
  m.peakMb = statusKb("VmHWM") / 1024.0;
  const struct mallinfo2 heap = mallinfo2();
  m.heapMb = static_cast<double>(heap.uordblks + heap.hblkhd) / kMb;
  return m;
}

void show(const char* when, const Memory& m) {
  std::printf("  %-44s resident %6.1f MB, peak %6.1f MB, heap in use %6.1f MB\n", when, m.residentMb, m.peakMb,
              m.heapMb);
}

struct Tour {
  Driver& driver;
  std::string error;
  bool ok = true;
  bool run(const std::string& line) {
    std::ostringstream out;
    ok = ok && driver.execute(line, out, error);
    if (!ok && error.find(line) == std::string::npos) error = line + ": " + error;
    return ok;
  }
};

}  // namespace

int memoryChild(const char* dataFolder) {
  Driver driver(driverOptions(dataFolder), makeGame);
  Tour tour{driver, {}};
  if (!driver.start(tour.error) || !tour.run("wait 3") || !Main::instance) {
    std::fprintf(stderr, "memory bench: %s\n", tour.error.c_str());
    return 1;
  }
  Main& main = *Main::instance;
  show("the board, loaded", memoryNow());
  main.cards.showCardScreen();
  tour.run("wait 3");
  const bool collection = main.isShown("cardScreen");
  show("the card collection", memoryNow());
  tour.run("back");
  tour.run("wait 2");
  main.empire.showEmpire();
  tour.run("wait 3");
  const bool empire = main.isShown("empireScreen");
  main.empire.hideEmpire();
  tour.run("wait 2");
  for (double board : {2.0, 3.0, 1.0}) {
    main.empire.setGameLevel(board);
    tour.run("wait 3");
  }
  main.cards.showCardScreen();
  tour.run("wait 3");
  tour.run("back");
  tour.run("wait 2");
  const Memory game = memoryNow();
  show("after the tour, without the GL driver", game);
  const std::string shot = std::string(dataFolder) + "/frame.png";
  tour.run("shot " + shot);
  main.cards.showCardScreen();
  tour.run("wait 3");
  tour.run("shot " + shot);
  tour.run("back");
  tour.run("wait 2");
  tour.run("shot " + shot);
  const Memory drawn = memoryNow();
  show("drawn on the real renderer", drawn);
  std::printf("  the GL driver's share: %.1f MB resident\n", drawn.residentMb - game.residentMb);
  if (!tour.ok || !collection || !empire) {
    std::printf("  the tour failed: %s%s%s\n", tour.error.c_str(), collection ? "" : " (no collection)",
                empire ? "" : " (no empire)");
    return 1;
  }
  const bool ok = game.peakMb < kBudgetMb;
  std::printf("%s (budget %.0f MB resident, the GL driver apart)\n", ok ? "PASS" : "FAIL", kBudgetMb);
  return ok ? 0 : 1;
}

int lateMemory() {
  const auto data = scratchFolder("memory");
  LateGame late;
  std::string error;
  if (!makeLateGame(data, late, error)) {
    std::fprintf(stderr, "memory bench: %s\n", error.c_str());
    return 1;
  }
  std::printf("the memory of a late game, in a process of its own:\n");
  describe(late);
  std::fflush(stdout);
  const bool ok = runSelf({kMemoryChild, data.string()}, false).ok;
  std::filesystem::remove_all(data);
  return ok ? 0 : 1;
}

}  // namespace rf::bench
