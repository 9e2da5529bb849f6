// A frame of a scene like the world board: 93 tiles of 15 pictures each, 40 texts and 50
// running tweens, partly off the stage. Measures the game thread's CPU time to update the
// engine and hand the frame to the OpenGL renderer (the rasterising itself runs on the
// driver's threads and is left out), and counts allocations and glyph rasterising in the
// steady frames. Exits 1 when a frame costs more than 1 ms on average or allocates.
// The replaced global new and delete below pair malloc with free, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/Clock.h"
#include "engine/Engine.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "platform/BuildConfig.h"
#include "platform/SdlWindow.h"
#include "platform/TtfFontBackend.h"
#include "platform/gl/GlRenderer.h"

namespace {

// Gate for both counters, the allocations and the glyphs. It is on only from the start of a
// measured frame until just before the swap, so setup, warm-up and the swap add nothing.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

constexpr int kTiles = 93;
constexpr int kChildrenPerTile = 15;
constexpr int kTexts = 40;
constexpr int kTweens = 50;
constexpr int kWarmFrames = 120;
constexpr int kMeasuredFrames = 600;
constexpr double kBudgetMs = 1.0;

// CPU time of the calling thread alone, so sleeping and work on other threads do not show. 2 s and
// 500000 ns give 2000.5.
double threadMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Counts glyphs drawn into the cache, to show a steady frame rasterises no text.
class CountingFonts final : public rf::FontBackend {
 public:
  explicit CountingFonts(rf::FontBackend& inner) : inner_(inner) {}
  rf::FontMetrics metrics(const rf::FontKey& f) override { return inner_.metrics(f); }
  double advance(const rf::FontKey& f, char32_t g) override { return inner_.advance(f, g); }
  double kerning(const rf::FontKey& f, char32_t a, char32_t b) override { return inner_.kerning(f, a, b); }
  rf::GlyphBitmap rasterise(const rf::FontKey& f, char32_t g, int outline) override {
    if (counting) ++rasterised;
    return inner_.rasterise(f, g, outline);
  }
  long rasterised = 0;

 private:
  // Not owned: the wrapped backend must outlive this object.
  rf::FontBackend& inner_;
};

std::shared_ptr<rf::Image> picture(int w, int h, rf::Rgba colour) {
  auto image = rf::Image::create(w, h, 2);
  image->fill(colour);
  return image;
}

// Tiles on a hex grid larger than the stage, as the board is: some lie off it.
void buildBoard(rf::Engine& engine, std::vector<std::shared_ptr<rf::DisplayObject>>& animated) {
  std::vector<std::shared_ptr<rf::Image>> pictures;
  for (int i = 0; i < 8; ++i) {
    // The largest value is 40 + 7 * 25 = 215, so the cast to a byte loses nothing.
    auto c = static_cast<std::uint8_t>(40 + i * 25);
    pictures.push_back(picture(128 + i * 8, 112, {c, static_cast<std::uint8_t>(c / 2), 60, 255}));
  }
  auto board = std::make_shared<rf::Sprite>();
  board->setName("board");
  engine.stage().addChild(board);
  for (int t = 0; t < kTiles; ++t) {
    auto tile = std::make_shared<rf::Sprite>();
    tile->setName("tile" + std::to_string(t));
    // Rows of 12, odd rows shifted by half a column. Tile 92 is column 8 of row 7, at x 880 + 55 -
    // 40 = 895 and y 672 - 30 = 642.
    int col = t % 12, row = t / 12;
    tile->setX(col * 110.0 + (row % 2) * 55.0 - 40);
    tile->setY(row * 96.0 - 30);
    for (int c = 0; c < kChildrenPerTile; ++c) {
      // Neighbouring children use different pictures, and the 15 children of a tile go round all
      // eight.
      auto bmp = std::make_shared<rf::Bitmap>(pictures[static_cast<std::size_t>((t + c) % pictures.size())]);
      bmp->setX((c % 4) * 6.0);
      bmp->setY((c / 4) * 5.0);
      bmp->setScale(c == 0 ? 1.0 : 0.35);
      tile->addChild(bmp);
      // One child a tile is taken, so the 50 tweens fall on tiles 0 to 49.
      if (static_cast<int>(animated.size()) < kTweens && c == 3) animated.push_back(bmp);
    }
    board->addChild(tile);
  }
  for (int i = 0; i < kTexts; ++i) {
    rf::TextFormat format;
    // Every third text, starting with the first, is in Vollkorn: 14 of the 40. The frame therefore
    // mixes two fonts.
    format.font = i % 3 ? "Cabin" : "Vollkorn";
    format.size = 20;
    format.color = 0xecdcb4;
    auto text = std::make_shared<rf::TextField>("Tile " + std::to_string(i) + ": 1 250 gold", format);
    text->setX((i % 8) * 150.0 + 10);
    text->setY((i / 8) * 130.0 + 40);
    board->addChild(text);
  }
}

}  // namespace

// Replaces the allocator for the whole program, so allocations on any thread count while the gate
// is open. A request for 0 bytes asks for 1, because malloc(0) may return null and would be taken
// for running out of memory.
void* operator new(std::size_t n) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace rf::bench {
int boardFrame();
}

int rf::bench::boardFrame() {
  // A video driver named in the environment wins over the offscreen default.
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  std::string error;
  auto window = rf::SdlWindow::open({"Runefell bench", 1280, 720, false}, error);
  auto renderer = window ? rf::GlRenderer::create(error) : nullptr;
  rf::TtfFontBackend ttf;
  // The fonts are opened only once there is a renderer, so the message printed is that of the
  // first step that failed.
  if (!renderer || !ttf.open(rf::assetsFolder(), error)) {
    std::fprintf(stderr, "runefell-bench: %s\n", error.c_str());
    return 1;
  }
  renderer->setTarget(1280, 720);
  CountingFonts fonts(ttf);
  rf::SimulatedClock clock;
  rf::MemoryImages images;
  rf::Engine engine(clock, fonts, images, rf::assetsFolder() + "/clips");
  std::vector<std::shared_ptr<rf::DisplayObject>> animated;
  buildBoard(engine, animated);
  for (std::size_t i = 0; i < animated.size(); ++i) {
    // Durations run from 0.50 to 0.99, so the tweens do not all turn back on the same frame. They
    // repeat without end and stay active through the whole measurement.
    engine.tweens().to(*animated[i], 0.5 + 0.01 * static_cast<double>(i),
                       {.y = animated[i]->y() + 12, .alpha = 0.4, .repeat = -1, .yoyo = true});
  }

  std::vector<double> costs;
  costs.reserve(kMeasuredFrames);
  int quads = 0, drawCalls = 0;
  double updateMs = 0, buildMs = 0, submitMs = 0, driverMs = 0;
  std::vector<double> ownCosts;
  // Needed for the allocation count: ownCosts is appended to while counting is on, and growing it
  // would be charged to the frame.
  ownCosts.reserve(kMeasuredFrames);
  for (int f = 0; f < kWarmFrames + kMeasuredFrames; ++f) {
    bool measured = f >= kWarmFrames;
    counting = measured;
    double start = threadMs();
    clock.advance(rf::Scheduler::kFrameMs);
    engine.update();
    double updated = threadMs();
    const rf::RenderList& list = engine.buildFrame();
    double built = threadMs();
    renderer->render(list);
    double cost = threadMs() - start;
    if (measured) {
      updateMs += updated - start;
      buildMs += built - updated;
      // What remains after update and list building is the render call. With update 0.2, list 0.3
      // and a cost of 0.9, it is 0.4.
      submitMs += cost - (built - start);
      driverMs += renderer->lastFrame().driverMs;
      ownCosts.push_back(cost - renderer->lastFrame().driverMs);
    }
    counting = false;
    window->swap();  // the driver rasterises; not counted
    if (measured) costs.push_back(cost);
    quads = renderer->lastFrame().quads;
    drawCalls = renderer->lastFrame().drawCalls;
  }
  // Sorts the caller's vector in place and needs at least one value. For 600 frames the median is
  // v[300] and the 95th percentile v[570].
  auto summary = [](std::vector<double>& v, double& mean) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double c : v) sum += c;
    mean = sum / static_cast<double>(v.size());
    std::printf("mean %.3f ms, median %.3f ms, 95th %.3f ms, worst %.3f ms\n", mean, v[v.size() / 2],
                v[v.size() * 95 / 100], v.back());
  };
  const double n = kMeasuredFrames;
  double mean = 0, ownMean = 0;
  std::printf("board frame, %d tiles of %d pictures, %d texts, %d tweens, %d frames:\n", kTiles,
              kChildrenPerTile, kTexts, kTweens, kMeasuredFrames);
  std::printf("  game thread CPU, all of it: ");
  summary(costs, mean);
  std::printf("    update %.3f ms, render list %.3f ms, batching %.3f ms, inside the GL driver %.3f ms\n",
              updateMs / n, buildMs / n, (submitMs - driverMs) / n, driverMs / n);
  std::printf("  without the driver's share (update, list, batching): ");
  summary(ownCosts, ownMean);
  std::printf("  %d quads in %d draw calls\n", quads, drawCalls);
  std::printf("  allocations in steady frames: %ld\n", allocations.load());
  std::printf("  glyphs rasterised in steady frames: %ld\n", fonts.rasterised);

  // Culling: the same board moved wholly off the stage leaves nothing to draw.
  std::size_t onStage = engine.buildFrame().commands.size();
  auto* board = engine.stage().getChildByName("board");
  // Tile origins reach x 1225 at most, so this shift puts them all far left of the stage.
  board->setX(-5000);
  std::size_t offStage = engine.buildFrame().commands.size();
  board->setX(0);
  std::printf("  draw commands: %zu with the board in view, %zu with it off the stage\n", onStage, offStage);

  // The tweens would never end by themselves. The first update and built frame take up what the
  // kill and the board's moves left to draw, so the second update is judged with nothing new.
  for (auto& a : animated) engine.tweens().killTweensOf(*a);
  clock.advance(rf::Scheduler::kFrameMs);
  engine.update();
  engine.buildFrame();
  clock.advance(rf::Scheduler::kFrameMs);
  engine.update();
  bool idle = !engine.needsRedraw() && !engine.animating();
  std::printf("  after the tweens end: %s\n", idle ? "nothing to draw, nothing animating" : "still drawing");
  // The budget applies to the mean without the driver's share. The test of onStage keeps an empty
  // scene from passing the culling check.
  bool ok = ownMean <= kBudgetMs && allocations == 0 && fonts.rasterised == 0 && idle && offStage == 0 &&
            onStage > 0;
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}
