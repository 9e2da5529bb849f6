// The memory of a late game, as a player feels it: the game loaded from the late game's folder
// in a new process and played on the real renderer, each step painted, around its screens (the
// board, the card collection, the empire overview, boards 2 and 3 and back); then its resident
// memory and heap read. The GL driver's share is what it frees when its window and context are
// closed, and the resident part of the libraries it brought in (on this machine a software
// rasteriser, its compiler among them). The figure held against the budget is the resident
// memory after the tour less that share. Fails when it reaches 150 MB.
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "BenchCases.h"
#include "BenchProcess.h"
#include "LateGame.h"
#include "app/Main.h"
#include "platform/BuildConfig.h"
#include "platform/HeapSettings.h"
#include "platform/drive/Driver.h"
#include "platform/main/shared/Game.h"

namespace rf::bench {
namespace {

constexpr double kBudgetMb = 150;
constexpr double kMb = 1024.0 * 1024.0;
constexpr double kPaintEvery = 0.25;  // seconds of play between two paints, as a slow frame rate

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

// The files mapped into the process, each with its resident kilobytes.
std::map<std::string, double> mappedFiles() {
  std::map<std::string, double> files;
  std::ifstream maps("/proc/self/smaps");
  std::string file;
  for (std::string line; std::getline(maps, line);) {
    if (line.rfind("Rss:", 0) == 0) {
      if (!file.empty()) files[file] += std::atof(line.c_str() + 4);
      continue;
    }
    // A mapping's first line: range, rights, offset, device, inode and the path, if any.
    std::istringstream fields(line);
    std::string range, rights, offset, device, inode, path;
    if (!(fields >> range >> rights >> offset >> device >> inode) || range.find('-') == std::string::npos)
      continue;
    fields >> path;
    file = !path.empty() && path[0] == '/' ? path : "";
  }
  return files;
}

// The resident megabytes of the libraries mapped now that were not mapped before.
double libraryMbSince(const std::map<std::string, double>& before) {
  double kb = 0;
  for (const auto& [file, resident] : mappedFiles()) {
    if (!before.count(file)) kb += resident;
  }
  return kb / 1024.0;
}

void show(const char* when, const Memory& m) {
  std::printf("  %-44s resident %6.1f MB, peak %6.1f MB, heap in use %6.1f MB\n", when, m.residentMb,
              m.peakMb, m.heapMb);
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
  // Plays `seconds` on the simulated clock, painting the stage as the game's own loop would.
  bool play(double seconds) {
    for (double t = 0; ok && t < seconds; t += kPaintEvery) {
      run("wait " + std::to_string(kPaintEvery));
      ok = ok && driver.draw(error);
    }
    return ok;
  }
};

}  // namespace

int memoryChild(const char* dataFolder) {
  Driver driver(driverOptions(dataFolder), makeGame);
  Tour tour{driver, {}};
  if (!driver.start(tour.error) || !Main::instance) {
    std::fprintf(stderr, "memory bench: %s\n", tour.error.c_str());
    return 1;
  }
  const auto beforeDriver = mappedFiles();
  if (!tour.play(3)) {
    std::fprintf(stderr, "memory bench: %s\n", tour.error.c_str());
    return 1;
  }
  Main& main = *Main::instance;
  show("the board, loaded", memoryNow());
  main.cards.showCardScreen();
  tour.play(3);
  const bool collection = main.isShown("cardScreen");
  show("the card collection", memoryNow());
  tour.run("back");
  tour.play(2);
  main.empire.showEmpire();
  tour.play(3);
  const bool empire = main.isShown("empireScreen");
  main.empire.hideEmpire();
  tour.play(2);
  for (double board : {2.0, 3.0, 1.0}) {
    main.empire.setGameLevel(board);
    tour.play(3);
  }
  main.cards.showCardScreen();
  tour.play(3);
  tour.run("back");
  tour.play(2);
  // Whole frames, as the window shows them.
  const std::string shot = std::string(dataFolder) + "/frame.png";
  tour.run("shot " + shot);
  main.cards.showCardScreen();
  tour.play(3);
  tour.run("shot " + shot);
  tour.run("back");
  tour.play(2);
  tour.run("shot " + shot);
  const Memory played = memoryNow();
  show("after the tour, on the real renderer", played);
  driver.dropRenderer();
  returnFreePages();  // what the driver freed leaves the process, as a picture's copy does in play
  const double libraries = libraryMbSince(beforeDriver);
  const Memory closed = memoryNow();
  const double driverShare = played.residentMb - closed.residentMb + libraries;
  const double game = played.residentMb - driverShare;
  std::printf("  the GL driver's share: %.1f MB (%.1f MB freed with its context, %.1f MB of its libraries)\n",
              driverShare, played.residentMb - closed.residentMb, libraries);
  std::printf("  the game after the tour, the GL driver apart: %.1f MB resident (heap in use %.1f MB)\n",
              game, closed.heapMb);
  if (!tour.ok || !collection || !empire) {
    std::printf("  the tour failed: %s%s%s\n", tour.error.c_str(), collection ? "" : " (no collection)",
                empire ? "" : " (no empire)");
    return 1;
  }
  const bool ok = game < kBudgetMb;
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
