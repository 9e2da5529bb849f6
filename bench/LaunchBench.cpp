// The launch of a returning player: the late game in the user's data folder, then the game
// started as a new process that does what the `runefell` program does (fonts, the window and
// its OpenGL context, the platform's services, the engine, the game) and turns the main loop
// until the first frame that shows a playable board is on the window: the start-up's pictures
// loaded, the title and splash gone, the board and its menu taking taps, every owned tile's
// picture shown. The wall time counts from the moment before the process is spawned, so it
// holds the program's loading too. Aim: 0.3 s (median of the launches).
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchCases.h"
#include "BenchProcess.h"
#include "DesktopGame.h"
#include "LateGame.h"
#include "app/Main.h"
#include "model/Tiles/Tile.h"
#include "platform/BuildConfig.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/MenuItems/Menu.h"

namespace rf::bench {
namespace {

constexpr double kAimMs = 300;
constexpr int kLaunches = 7;
constexpr double kGiveUpMs = 30000;
constexpr const char* kStartedAt = "RUNEFELL_BENCH_STARTED_AT";
constexpr const char* kTrace = "RUNEFELL_BENCH_TRACE";

double processCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// What still keeps the board from being playable, or null when it is.
const char* notPlayable(const Main& main, const DesktopServices& services) {
  const auto& board = main.boardView.currentBoard;
  if (!board || !board->stage() || !board->visible() || !main.mouseChildren()) return "the board is not shown";
  if (!main.boardActive) return "the board is locked";
  for (const auto& name : main.menuChildren) {
    if (!main.isShown(name)) continue;
    static std::string open;
    open = name + " is open over the board";
    return open.c_str();
  }
  if (!main.menu || !main.menu->stage() || !main.menu->visible() || !main.menu->mouseChildren())
    return "the menu is not shown";
  if (main.isShown("titleScreen") || main.isShown("splash") || main.startup.introPlaying)
    return "the title, splash or intro is up";
  if (services.assets.pending() > 0) return "pictures are loading";
  for (int id = 0; id < Collection::kTiles; ++id) {
    const TileGraphics* view = board->tileView(id);
    if (view && view->tile && view->tile->isOwned && !view->showsPicture()) return "an owned tile has no picture";
  }
  return nullptr;
}

struct Launch {
  double wallMs = 0, cpuMs = 0;
  long turns = 0, frames = 0;
  double submittedMs = 0;  // to the playable frame handed to the driver, before it is painted
  double gameThreadMs = 0;  // the CPU of the game's own thread, the driver's painting threads apart
  double inDriverMs = 0;    // the game's thread's wall time in the driver's calls: drawing, swaps, the finish
  bool ok = false;
};

// One launch in a new process; it reports on one line of its standard output.
Launch launchOnce() {
  Launch l;
  char started[64];
  std::snprintf(started, sizeof started, "%.3f", wallMs());
  setenv(kStartedAt, started, 1);
  const ChildRun child = runSelf({kLaunchChild}, true);
  unsetenv(kStartedAt);
  l.ok = child.ok && std::sscanf(child.output.c_str(), "%lf %lf %ld %ld %lf %lf %lf", &l.wallMs, &l.cpuMs, &l.turns,
                                 &l.frames, &l.submittedMs, &l.gameThreadMs, &l.inDriverMs) == 7;
  if (!l.ok) std::fprintf(stderr, "launch bench: the launch failed: %s\n", child.output.c_str());
  return l;
}

}  // namespace

int launchChild() {
  const char* startedText = std::getenv(kStartedAt);
  const double startedAt = startedText ? std::atof(startedText) : wallMs();
  std::string error;
  auto g = DesktopGame::open(assetsFolder(), error);
  if (!g) {
    std::printf("%s\n", error.c_str());
    return 1;
  }
  Main* main = Main::instance;
  if (!main) {
    std::printf("no game\n");
    return 1;
  }
  Engine& engine = *g->engine;
  DesktopServices& services = *g->services;
  SdlWindow* window = g->window.get();
  GlRenderer* renderer = g->renderer.get();
  SystemClock& clock = g->clock;
  Lifecycle& lifecycle = g->lifecycle;
  DesktopApplication& application = g->application;
  int dw = 0, dh = 0;
  window->drawableSize(dw, dh);
  renderer->setTarget(dw, dh);
  engine.stage().setContentScale(renderer->letterbox().scale);
  DesktopLoop::wakeEvent();
  for (auto step : lifecycle.start(DesktopLoop::bootMs())) {
    if (step == Lifecycle::Step::Activate) application.setActive(true);
  }
  // The main loop's turn: events, the services' results, the engine, and a frame when it changed.
  // With RUNEFELL_BENCH_TRACE set, each turn is written to the standard error.
  const bool trace = std::getenv(kTrace) != nullptr;
  if (trace) std::fprintf(stderr, "launch trace: %.1f ms before the loop's first turn\n", wallMs() - startedAt);
  long turns = 0, frames = 0;
  double submittedMs = 0;  // when the playable frame was handed to the driver, before its painting
  double inDriverMs = 0;
  PaintedFrame painted;
  const char* waiting = "not yet looked at";
  while (waiting && wallMs() - startedAt < kGiveUpMs) {
    ++turns;
    const double turnAt = wallMs();
    const double now = clock.nowMs();
    double sleep = std::min({engine.nextWakeMs() - now, services.idleMs(), DesktopLoop::kMaxSleepMs});
    if (engine.needsRedraw() || frames == 0) sleep = 0;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(std::max(0.0, sleep))))) {
      while (SDL_PollEvent(&e)) {
      }
    }
    const double polledAt = wallMs();
    const int results = services.assets.poll();
    services.poll(clock.nowMs());
    const double updatedAt = wallMs();
    engine.update();
    const double checkedAt = wallMs();
    waiting = notPlayable(*main, services);
    // As the desktop loop draws: a list equal to the one on the window is not painted again.
    double builtAt = checkedAt, submittedAt = checkedAt;
    if (!waiting || engine.needsRedraw() || frames == 0) {
      const RenderList& list = engine.buildFrame();
      builtAt = submittedAt = wallMs();
      if (frames == 0 || !painted.shows(list)) {
        renderer->render(list);
        submittedAt = wallMs();
        window->swap();
        painted.painted(list);
        ++frames;
        inDriverMs += wallMs() - builtAt;
      }
      if (!waiting) submittedMs = submittedAt - startedAt;
    }
    if (trace) {
      std::fprintf(stderr,
                   "launch trace: turn %ld at %.1f ms: waited %.1f, %d results in %.1f, update %.1f, "
                   "frame built %.1f, submitted %.1f, swapped %.1f ms; %s\n",
                   turns, turnAt - startedAt, polledAt - turnAt, results, updatedAt - polledAt, checkedAt - updatedAt,
                   builtAt - checkedAt, submittedAt - builtAt, wallMs() - submittedAt, waiting ? waiting : "playable");
    }
  }
  // The frame is on the window once the driver has finished painting it.
  const double finishAt = wallMs();
  finishDrawing();
  const double ms = wallMs() - startedAt;
  inDriverMs += wallMs() - finishAt;
  if (waiting) {
    std::printf("the board never became playable: %s\n", waiting);
    return 1;
  }
  std::printf("%.3f %.3f %ld %ld %.3f %.3f %.3f\n", ms, processCpuMs(), turns, frames, submittedMs, threadMs(),
              inDriverMs);
  std::fflush(stdout);
  // The launch is measured: the rest of the run is of no interest, so no save is written.
  std::_Exit(0);
}

int launch() {
  const auto xdg = scratchFolder("launch");
  LateGame late;
  std::string error;
  if (!makeLateGame(xdg / "runefell", late, error)) {
    std::fprintf(stderr, "launch bench: %s\n", error.c_str());
    return 1;
  }
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  std::vector<double> walls, cpus, submitted, gameThread, inDriver, withoutDriver;
  long turns = 0, frames = 0;
  // The first launch warms the file cache (the program, its libraries, the assets) and is
  // reported apart; the others are a launch of a machine that ran the game before.
  Launch first = launchOnce();
  for (int i = 0; first.ok && i < kLaunches; ++i) {
    Launch l = launchOnce();
    if (!l.ok) break;
    walls.push_back(l.wallMs);
    cpus.push_back(l.cpuMs);
    submitted.push_back(l.submittedMs);
    gameThread.push_back(l.gameThreadMs);
    inDriver.push_back(l.inDriverMs);
    withoutDriver.push_back(l.wallMs - l.inDriverMs);
    turns = l.turns;
    frames = l.frames;
  }
  std::filesystem::remove_all(xdg);
  if (walls.size() != static_cast<std::size_t>(kLaunches)) return 1;
  std::printf("the launch of a returning player to a playable board, %d launches:\n", kLaunches);
  describe(late);
  std::printf("  the first launch: %.1f ms\n", first.wallMs);
  print("from the spawn to the playable board on the window", summarise(walls));
  print("from the spawn to the playable frame handed to the driver, before its painting", summarise(submitted));
  print("the process's CPU in that time (all its threads)", summarise(cpus));
  print("of which the game's own thread", summarise(gameThread));
  print("the game's thread waiting in the driver's calls (drawing, swaps, the finish)", summarise(inDriver));
  print("from the spawn to the playable board, less that wait", summarise(withoutDriver));
  std::printf("  the last launch took %ld turns of the loop and drew %ld frames\n", turns, frames);
  const bool ok = summarise(walls).median <= kAimMs;
  std::printf("%s (aim %.0f ms)\n", ok ? "PASS" : "FAIL", kAimMs);
  return ok ? 0 : 1;
}

}  // namespace rf::bench
