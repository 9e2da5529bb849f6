// The world board of the real game on the real renderer, clips, fonts and shipped pictures,
// with every one of the 93 tiles of the first board owned with all three objectives (each tile
// then shows its picture, walls, badge, food and income icons). A finger drags the board back
// and forth for 300 frames. Reports the game thread's CPU a frame of the drag (input, the
// board's bounds check, the engine's update, culling, render list and batching; the GL
// driver's own share is shown apart). Budget: 1 ms a frame on average.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "BenchCases.h"
#include "app/Main.h"
#include "app/RunefellGame.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/input/InputRouter.h"
#include "engine/services/fakes/FakeServices.h"
#include "engine/store/SaveFolder.h"
#include "engine/time/Scheduler.h"
#include "model/Tiles/Tile.h"
#include "platform/BuildConfig.h"
#include "platform/DesktopAssetLoader.h"
#include "platform/DesktopImageSource.h"
#include "platform/SdlWindow.h"
#include "platform/TtfFontBackend.h"
#include "platform/gl/GlRenderer.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/Title/TitleScreen.h"

namespace rf::bench {
namespace {

constexpr int kWarmFrames = 60;
constexpr int kDragFrames = 300;
constexpr double kDragStep = 6;  // units a frame, a steady drag
constexpr int kStrokeFrames = 50;  // then the finger turns back
constexpr double kBudgetMs = 1;
constexpr int kStartFrames = 120;
constexpr double kStartWallMs = 60000;

}  // namespace

int boardDrag() {
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  std::string error;
  auto window = SdlWindow::open({"Runefell bench", 1280, 720, false}, error);
  auto renderer = window ? GlRenderer::create(error) : nullptr;
  TtfFontBackend fonts;
  if (!renderer || !fonts.open(assetsFolder(), error)) {
    std::fprintf(stderr, "runefell-bench: %s\n", error.c_str());
    return 1;
  }
  renderer->setTarget(1280, 720);

  FakeServices fakes;
  DesktopAssetLoader loader{assetsFolder()};
  DesktopImageSource images{assetsFolder()};
  Services services = fakes.services();
  services.assets = &loader;
  const auto dir = std::filesystem::temp_directory_path() / ("runefell-bench-board-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  auto folder = std::move(SaveFolder::open(dir).folder);
  auto engine = std::make_unique<Engine>(fakes.clock, fonts, images, assetsFolder() + "/clips");
  auto game = std::make_unique<RunefellGame>(services, engine->stage(), engine->clips(), *folder);
  Main& main = game->main();

  auto step = [&] {
    if (loader.pending() > 0 && loader.poll() == 0) SDL_Delay(1);
    fakes.video.poll(0);
    fakes.clock.advance(Scheduler::kFrameMs);
    engine->update();
  };
  const double startedAt = wallMs();
  for (int i = 0; wallMs() - startedAt < kStartWallMs && !(main.titleScreen && main.isShown("titleScreen")); ++i) {
    if (i % 30 == 0) fakes.video.finish();
    step();
  }
  if (!main.titleScreen) {
    std::fprintf(stderr, "runefell-bench: the title never showed (tiles %d, intro %d, pending %d)\n",
                 main.startup.tileBitmapsLoaded ? 1 : 0, main.startup.introPlaying ? 1 : 0, loader.pending());
    return 1;
  }
  // The guided tutorial would hold the board; this is a late game.
  main.save.set("tutorial_SKIP", "OK");
  main.titleScreen->dispatch(TitleScreen::kPlay);
  for (int i = 0; i < 120; ++i) step();

  // Every tile owned and walled, as late in the game.
  Collection& board = *main.boardView.currentBoard;
  for (int id = 0; id < Collection::kTiles; ++id) {
    TileGraphics* view = board.tileView(id);
    if (!view || !view->tile) continue;
    Tile& tile = *view->tile;
    tile.isOwned = true;
    tile.scoutingPoints = 12;
    tile.objectives = {1, 2, 3};
    if (tile.TYPE.find("UNIT") == 0 || tile.TYPE == "RESOURCE") tile.foodPoints = 2;
  }
  main.boardView.completeBoard();
  for (int i = 0; i < kStartFrames || loader.pending() > 0; ++i) step();
  for (const char* box : {"gameInfo", "dialog", "eventReward"}) main.stack.close(box);
  int owned = 0;
  for (int id = 0; id < Collection::kTiles; ++id) owned += board.tileView(id)->showsPicture() ? 1 : 0;

  double updateMs = 0, listMs = 0;
  auto frame = [&](double& driver) {
    const double start = threadMs();
    fakes.clock.advance(Scheduler::kFrameMs);
    engine->update();
    const double updated = threadMs();
    const RenderList& list = engine->buildFrame();
    const double built = threadMs();
    renderer->render(list);
    const double cost = threadMs() - start;
    updateMs += updated - start;
    listMs += built - updated;
    driver = renderer->lastFrame().driverMs;
    window->swap();  // the driver rasterises; not counted
    return cost;
  };
  double driver = 0;
  for (int i = 0; i < kWarmFrames; ++i) frame(driver);

  InputRouter& input = engine->input();
  double x = 640, y = 420;
  input.press(x, y);
  std::vector<double> cpu, own;
  cpu.reserve(kDragFrames);
  own.reserve(kDragFrames);
  double dir_ = -1;
  const double startX = board.x();
  double travelled = 0;
  finishDrawing();
  const double processStart = processMs(), wallStart = wallMs();
  for (int f = 0; f < kDragFrames; ++f) {
    if (f % kStrokeFrames == 0) dir_ = -dir_;
    x += dir_ * kDragStep;
    y -= dir_ * kDragStep * 0.5;
    const double start = threadMs();
    input.move(x, y);
    const double moved = threadMs() - start;
    const double cost = frame(driver) + moved;
    cpu.push_back(cost);
    own.push_back(cost - driver);
    travelled += std::abs(board.x() - startX);
  }
  input.release(x, y);
  finishDrawing();
  const double processFrame = (processMs() - processStart) / kDragFrames;
  const double wallFrame = (wallMs() - wallStart) / kDragFrames;

  std::printf("board drag, %d tiles owned and shown, %d frames of a drag:\n", owned, kDragFrames);
  const Summary all = summarise(cpu);
  const Summary mine = summarise(own);
  print("game thread CPU, all of it", all);
  print("without the driver's share", mine);
  std::printf("  the whole process's CPU a frame, the driver's painting on its threads included: %.2f ms"
              " (%.2f ms of wall time a frame)\n",
              processFrame, wallFrame);
  const double frames = kWarmFrames + kDragFrames;
  std::printf("    update %.3f ms, render list %.3f ms a frame; %zu draw commands\n", updateMs / frames,
              listMs / frames, engine->buildFrame().commands.size());
  const bool moved = travelled > 0;
  if (!moved) std::printf("  the board never moved\n");
  game.reset();
  engine.reset();
  folder.reset();
  std::filesystem::remove_all(dir);
  const bool ok = moved && owned == Collection::kTiles && mine.mean <= kBudgetMs;
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}

}  // namespace rf::bench
