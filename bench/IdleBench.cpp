// The real window on the screens a player stays on: the game as the `runefell` program runs
// it, with its own main loop. The title (a player's second launch, after the intro), the late
// game's board and its card collection move by design (rain, drifting clouds, a swipe hint);
// the settings and the store are still once they have opened, and there the loop should sleep:
// under 1% of a core. Once the screen has settled, the process's CPU time (every thread: the
// game's, the loaders', the sound's, the GL driver's) is read over 30 s, with the frames drawn
// and the turns of the loop in that time. Runs under whichever video driver SDL is given
// (Xvfb's display or the off-screen driver).
#include <SDL.h>
#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "BenchCases.h"
#include "BenchProcess.h"
#include "DesktopGame.h"
#include "LateGame.h"
#include "app/Main.h"
#include "core/Lifetime.h"
#include "platform/BuildConfig.h"
#include "platform/drive/Driver.h"
#include "screens/Tiles/Collection.h"

namespace rf::bench {
namespace {

constexpr double kBudgetPercent = 1;
constexpr double kSettleS = 8;   // the start-up's loading and the board's own opening
constexpr double kOpenedS = 5;   // a screen opened by the case settles
constexpr double kWindowS = 30;  // the time measured
constexpr int kThreadsShown = 4;
constexpr const char* kLaunchBoxes[] = {"gameInfo", "dialog", "eventReward", "feedbackDialog"};

// A screen of the case: how it is opened on the late game's board, the name it has on the
// stage, and whether it is still (held to the budget) or moves by design (measured only).
struct Screen {
  const char* name;
  const char* shownAs;
  void (*open)(Main&);
  bool still;
};

const Screen kScreens[] = {
    {"title", "titleScreen", nullptr, false},
    {"board", nullptr, nullptr, false},
    {"collection", "cardScreen", [](Main& m) { m.cards.showCardScreen(); }, false},
    {"settings", "settingsScreen", [](Main& m) { m.popups.showSettings(nullptr); }, true},
    {"store", "shop", [](Main& m) { m.progression.showStore(nullptr); }, true},
};

const Screen* screenNamed(std::string_view name) {
  for (const Screen& s : kScreens) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

double processCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Each thread's CPU so far, in ms, by its id and name.
std::map<std::string, double> threadCpuMs() {
  std::map<std::string, double> cpu;
  const double tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  DIR* dir = opendir("/proc/self/task");
  if (!dir) return cpu;
  while (dirent* entry = readdir(dir)) {
    const std::string id = entry->d_name;
    if (id[0] == '.') continue;
    std::ifstream statFile("/proc/self/task/" + id + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    const auto close = stat.rfind(')');
    const auto open = stat.find('(');
    if (close == std::string::npos || open == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    // After the name: state is the 3rd field of the line, utime the 14th and stime the 15th.
    for (int n = 3; n <= 15 && rest >> field; ++n) {
      if (n == 14) utime = std::atof(field.c_str());
      if (n == 15) stime = std::atof(field.c_str());
    }
    cpu[id + " " + stat.substr(open + 1, close - open - 1)] = (utime + stime) * tick;
  }
  closedir(dir);
  return cpu;
}

bool onScreen(const Main& main, const Screen& screen) {
  if (screen.shownAs) return main.isShown(screen.shownAs);
  return main.boardView.currentBoard && main.boardView.currentBoard->stage() && !main.isShown("titleScreen") &&
         !main.isShown("cardScreen");
}

// RUNEFELL_IDLE_SCREENS, a list of screens with commas between, measures only those.
bool chosen(std::string_view screen) {
  const char* only = std::getenv("RUNEFELL_IDLE_SCREENS");
  if (!only || !*only) return true;
  std::string_view list = only;
  for (std::size_t from = 0; from <= list.size();) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    if (list.substr(from, comma - from) == screen) return true;
    from = comma + 1;
  }
  return false;
}

// The timed calls of the measurement, which run on the game's thread as part of its loop.
struct Watch : Lifetime {
  double cpuStart = 0, cpuEnd = 0;
  DesktopLoop::Counts start, end;
  std::map<std::string, double> threadsStart, threadsEnd;
  bool shown = false;
};

// A folder whose next launch shows the title: the intro was seen, play was never begun.
bool makeTitleFolder(const std::filesystem::path& data, std::string& error) {
  Driver driver(driverOptions(data), makeGame);
  std::ostringstream out;
  return driver.start(error) && driver.execute("wait 16", out, error) && driver.execute("restart", out, error) &&
         driver.execute("wait 16", out, error) && driver.execute("tree", out, error) &&
         out.str().find("titleScreen") != std::string::npos;
}

}  // namespace

int idleChild(const char* screenName) {
  const Screen* screen = screenNamed(screenName);
  std::string error;
  auto g = DesktopGame::open(assetsFolder(), error);
  Main* main = Main::instance;
  if (!screen) error = std::string("no screen ") + screenName;
  if (!g || !main || !screen) {
    std::fprintf(stderr, "idle bench: %s\n", error.c_str());
    return 1;
  }
  DesktopLoop loop(*g->window, *g->renderer, *g->engine, *g->services, g->lifecycle, g->application);
  Scheduler& scheduler = g->engine->scheduler();
  Watch watch;
  scheduler.delayedCall(kSettleS, &watch, "open", [&] {
    // A still screen is opened as from the board, once the launch's boxes (the income of the
    // hour away, with its swipe hint) are closed; the moving screens are measured as they were.
    if (screen->still) {
      for (const char* box : kLaunchBoxes) main->stack.close(box);
    }
    if (screen->open) screen->open(*main);
  });
  scheduler.delayedCall(kSettleS + kOpenedS, &watch, "start", [&] {
    watch.shown = onScreen(*main, *screen);
    watch.start = loop.counts();
    watch.threadsStart = threadCpuMs();
    watch.cpuStart = processCpuMs();
  });
  scheduler.delayedCall(kSettleS + kOpenedS + kWindowS, &watch, "end", [&] {
    watch.cpuEnd = processCpuMs();
    watch.threadsEnd = threadCpuMs();
    watch.end = loop.counts();
    watch.shown = watch.shown && onScreen(*main, *screen);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  loop.run();
  g->game->close();

  const double cpu = watch.cpuEnd - watch.cpuStart;
  const double percent = cpu / (kWindowS * 1000.0) * 100.0;
  std::printf("  %-10s on %-9s %7.1f ms of CPU in %.0f s = %.2f%% of a core; %ld frames drawn, %ld turns%s\n",
              screen->name, SDL_GetCurrentVideoDriver(), cpu, kWindowS, percent,
              watch.end.frames - watch.start.frames, watch.end.turns - watch.start.turns,
              screen->still ? "" : " (moves by design)");
  std::vector<std::pair<double, std::string>> busiest;
  for (const auto& [thread, ms] : watch.threadsEnd) {
    const auto before = watch.threadsStart.find(thread);
    busiest.emplace_back(ms - (before == watch.threadsStart.end() ? 0 : before->second), thread);
  }
  // The game's own share: its main thread (update, render list, the calls into the driver).
  const std::string mainThread = std::to_string(::getpid()) + " ";
  for (const auto& [ms, thread] : busiest) {
    if (thread.rfind(mainThread, 0) == 0)
      std::printf("             the game's thread: %.0f ms = %.2f%% of a core\n", ms, ms / (kWindowS * 10.0));
  }
  std::sort(busiest.rbegin(), busiest.rend());
  std::printf("             the busiest threads:");
  for (int i = 0; i < kThreadsShown && i < static_cast<int>(busiest.size()); ++i)
    std::printf(" %s %.0f ms;", busiest[static_cast<std::size_t>(i)].second.c_str(),
                busiest[static_cast<std::size_t>(i)].first);
  std::printf("\n");
  if (!watch.shown) std::printf("  the %s was not on the screen throughout\n", screen->name);
  std::fflush(stdout);
  return watch.shown && (!screen->still || percent < kBudgetPercent) ? 0 : 1;
}

int idle() {
  const auto late = scratchFolder("idle");
  const auto title = scratchFolder("idle-title");
  LateGame made;
  std::string error;
  if (!makeLateGame(late / "runefell", made, error) || !makeTitleFolder(title / "runefell", error)) {
    std::fprintf(stderr, "idle bench: %s\n", error.c_str());
    return 1;
  }
  std::printf("the real window on each screen, %.0f s each, after %.0f s to settle:\n", kWindowS,
              kSettleS + kOpenedS);
  describe(made);
  std::fflush(stdout);
  bool ok = true;
  for (const Screen& screen : kScreens) {
    if (!chosen(screen.name)) continue;
    setenv("XDG_DATA_HOME", (std::string_view(screen.name) == "title" ? title : late).c_str(), 1);
    ok = runSelf({kIdleChild, screen.name}, false).ok && ok;
  }
  std::filesystem::remove_all(late);
  std::filesystem::remove_all(title);
  std::printf("%s (budget %.0f%% of a core on the still screens)\n", ok ? "PASS" : "FAIL", kBudgetPercent);
  return ok ? 0 : 1;
}

}  // namespace rf::bench
