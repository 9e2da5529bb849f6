#pragma once
// The cases that measure a whole program start this bench again as a new process, with one of
// the hidden case names below, so that nothing the parent built (the late game, its heap, its
// threads) is counted.
#include <string>
#include <vector>

namespace rf::bench {

inline constexpr const char* kLaunchChild = "--launch-child";
inline constexpr const char* kIdleChild = "--idle-child";
inline constexpr const char* kMemoryChild = "--memory-child";

struct ChildRun {
  bool ok = false;     // it ran and exited with status 0
  std::string output;  // its standard output, when captured
};

// Runs this program again with `args` in the current environment; its standard output goes
// to `output` when `capture`, else to the parent's.
ChildRun runSelf(const std::vector<std::string>& args, bool capture);

}  // namespace rf::bench
