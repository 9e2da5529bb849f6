// runefell-bench [CASE...]: runs the named measurements, or all of them, one after another, and
// exits 1 when any of them misses its budget. Each case prints what it measured.
// runefell-bench --late-game DIR: writes the cases' late game into the save folder DIR, for a
// profiler or a look with runefell-drive --data DIR.
#include <SDL.h>

#include <cstdio>
#include <string_view>

#include "BenchCases.h"
#include "BenchProcess.h"
#include "platform/HeapSettings.h"

namespace rf::bench {

void finishDrawing() {
  using Finish = void (*)();
  if (auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

}  // namespace rf::bench

namespace {

struct Case {
  std::string_view name;
  int (*run)();
  std::string_view about;
};

constexpr Case kCases[] = {
    {"board", rf::bench::boardFrame, "a board-like frame on the real renderer"},
    {"collection", rf::bench::collection, "the card collection with 500 vikings: opening and a long drag"},
    {"reveal", rf::bench::reveal, "the income reveal's card views: 28 a won card"},
    {"board-drag", rf::bench::boardDrag, "the game's board with all 93 tiles owned, dragged"},
    {"empire", rf::bench::empireOverview, "the empire overview opened in the game with all 93 tiles owned"},
    {"launch", rf::bench::launch, "a returning player's launch of the game to a playable board"},
    {"idle", rf::bench::idle, "the real window's CPU on the title, board and collection, and on still screens"},
    {"memory", rf::bench::lateMemory, "the memory of a late game"},
    {"save", rf::bench::lateSave, "the save of a late game"},
};

}  // namespace

int main(int argc, char** argv) {
  rf::keepLargeBlocksApart();  // as the game's own program does
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == rf::bench::kLaunchChild) return rf::bench::launchChild();
  if (first == rf::bench::kIdleChild && argc == 3) return rf::bench::idleChild(argv[2]);
  if (first == rf::bench::kMemoryChild && argc == 3) return rf::bench::memoryChild(argv[2]);
  if (first == "--late-game" && argc == 3) return rf::bench::writeLateGame(argv[2]);
  int failed = 0, ran = 0;
  for (const auto& c : kCases) {
    bool wanted = argc < 2;
    for (int i = 1; i < argc; ++i) wanted = wanted || c.name == argv[i];
    if (!wanted) continue;
    std::printf("== %.*s: %.*s\n", static_cast<int>(c.name.size()), c.name.data(), static_cast<int>(c.about.size()),
                c.about.data());
    std::fflush(stdout);
    ++ran;
    if (c.run() != 0) ++failed;
  }
  if (ran == 0) {
    std::fprintf(stderr, "runefell-bench: no such case; the cases are:");
    for (const auto& c : kCases) std::fprintf(stderr, " %.*s", static_cast<int>(c.name.size()), c.name.data());
    std::fprintf(stderr, "\n");
    return 2;
  }
  return failed == 0 ? 0 : 1;
}
