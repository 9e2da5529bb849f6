// A frame of a board-like scene: 93 tiles of 15 children, 40 texts and 50 running tweens, on
// the simulated clock. Measures update plus render-list building (no drawing), and counts heap
// allocations and glyph rasterisations in steady frames, which must both be 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/Clock.h"
#include "engine/Engine.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/text/FakeFontBackend.h"
#include "engine/text/TextField.h"

namespace {
std::atomic<long> allocations{0};
}

// Counting every allocation of the program; the pairs below keep new and delete matched.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace rf {
namespace {

constexpr int kTiles = 93;
constexpr int kChildrenPerTile = 15;
constexpr int kTexts = 40;
constexpr int kTweens = 50;
constexpr int kColumns = 12;

struct BoardScene {
  SimulatedClock clock;
  FakeFontBackend fonts;
  MemoryImages images;
  Engine engine{clock, fonts, images};
  std::shared_ptr<Image> tileImage = Image::create(200, 170);
  std::shared_ptr<Image> iconImage = Image::create(40, 40);

  explicit BoardScene(bool animate = true) {
    auto board = engine.stage().addChild(std::make_shared<Sprite>());
    board->setName("board");
    board->setPosition(642.7, 363);
    board->setScale(0.68);
    int tweened = 0;
    for (int i = 0; i < kTiles; ++i) {
      auto tile = board->addChild(std::make_shared<Sprite>());
      tile->setPosition(-1100 + (i % kColumns) * 190.0, -700 + (i / kColumns) * 165.0);
      tile->addChild(std::make_shared<Bitmap>(tileImage));
      for (int c = 1; c < kChildrenPerTile; ++c) {
        auto icon = tile->addChild(std::make_shared<Bitmap>(iconImage));
        icon->setPosition(10.0 * c, 20);
        if (animate && c == 1 && tweened < kTweens) {
          engine.tweens().to(*icon, 0.8, {.alpha = 0.2, .repeat = -1, .yoyo = true});
          ++tweened;
        }
      }
    }
    while (animate && tweened < kTweens) {  // the rest on tile positions
      auto* tile = board->getChildAt(tweened % kTiles);
      engine.tweens().to(*tile, 1.5,
                         {.y = tile->y() + 5, .ease = Ease::SineInOut, .repeat = -1, .yoyo = true});
      ++tweened;
    }
    for (int t = 0; t < kTexts; ++t) {
      auto text = engine.stage().addChild(std::make_shared<TextField>("Jarl Sigurd " + std::to_string(t)));
      text->setPosition(20 + (t % 8) * 150.0, 20 + (t / 8) * 30.0);
      text->setOutline(0x000000, 2);
    }
  }

  void frame() {
    clock.advance(Scheduler::kFrameMs);
    engine.update();
    benchmark::DoNotOptimize(engine.buildFrame().commands.size());
  }
};

void BM_BoardFrame(benchmark::State& state) {
  BoardScene scene;
  for (int i = 0; i < 10; ++i) scene.frame();  // warm: glyphs drawn, vectors grown
  const long allocBefore = allocations.load();
  const int glyphsBefore = scene.fonts.rasterised;
  long frames = 0;
  for (auto _ : state) {
    scene.frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.load() - allocBefore) / static_cast<double>(frames);
  state.counters["glyphs_rasterised"] = scene.fonts.rasterised - glyphsBefore;
  state.counters["commands"] = static_cast<double>(scene.engine.buildFrame().commands.size());
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

// The same board standing still: the loop finds nothing changed and builds nothing.
void BM_IdleBoardFrame(benchmark::State& state) {
  BoardScene scene(false);
  scene.engine.buildFrame();
  long built = 0;
  for (auto _ : state) {
    scene.clock.advance(Scheduler::kFrameMs);
    scene.engine.update();
    if (scene.engine.needsRedraw()) {
      scene.engine.buildFrame();
      ++built;
    }
  }
  state.counters["frames_built"] = static_cast<double>(built);
  state.counters["animating"] = scene.engine.animating() ? 1 : 0;
}
BENCHMARK(BM_IdleBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rf
