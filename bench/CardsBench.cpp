// The card screens on the real renderer, fonts, clips and shipped pictures, on a simulated clock.
//
// collection: opens the card collection of a player with 500 vikings (30 in the deck) and drags
// the spare strip for 300 frames. Reports the time to open it (building the screen and its card
// views, and the first frame drawn) and the game thread's CPU a frame of the drag (input, scroll
// area, culling, render list and batching; the GL driver's own share is shown apart). Budget:
// opening under 50 ms, a drag frame under 2 ms on average.
//
// reveal: builds the reel faces of one card of the income reveal, the 28 card views a won card
// of tier 1 turns over, and a whole reveal of five won cards. Reports the time of each build and
// how many pictures the views show between them: views share the pictures of their designed
// clips and cut none of their own, so a second identical build adds no picture.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BenchCases.h"
#include "app/RunefellGame.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/input/InputRouter.h"
#include "engine/time/Scheduler.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/UnitCard.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/rules/FactoryRules.h"
#include "model/rules/ReelRules.h"
#include "platform/BuildConfig.h"
#include "platform/DesktopAssetLoader.h"
#include "platform/DesktopImageSource.h"
#include "platform/SdlWindow.h"
#include "platform/TtfFontBackend.h"
#include "platform/gl/GlRenderer.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Cards/CardScreen.h"
#include "screens/Cards/ReelViews.h"
#include "screens/GameScreens/EventReward.h"
#include "ui/Bitmaps/BitmapLoader.h"
#include "ui/Bitmaps/SheetCollection.h"
#include "ui/SpriteSheets/SPRITESHEETS.h"
#include "ui/lang/LangTool.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf::bench {
namespace {

constexpr int kVikings = 500;
constexpr int kDeck = 30;
constexpr int kWarmVikings = 40;
constexpr int kDragFrames = 300;
constexpr double kDragStep = 7;  // units a frame, a steady swipe
constexpr double kOpenBudgetMs = 50;
constexpr double kFrameBudgetMs = 2;
constexpr int kRevealBuilds = 20;
constexpr int kRevealCards = 5;

// The game's clip library, pictures, words and viking sheet on a window's renderer.
class CardsStage {
 public:
  bool open(std::string& error) {
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    window_ = SdlWindow::open({"Runefell bench", 1280, 720, false}, error);
    renderer_ = window_ ? GlRenderer::create(error) : nullptr;
    if (!renderer_ || !fonts_.open(assetsFolder(), error)) return false;
    renderer_->setTarget(1280, 720);
    ModelServices::setRules(&rules_);
    ModelServices::setIds(&ids_);
    ModelServices::setCosmetic(&cosmetic_);
    engine_ = std::make_unique<Engine>(clock_, fonts_, images_, assetsFolder() + "/clips");
    RunefellGame::registerClips(engine_->clips());
    BitmapLoader::setService(&loader_);
    LangTool::init(loader_);
    bool sheets = false, portraits = false;
    SPRITESHEETS::load(loader_, [&] {
      sheets = true;
      SheetCollection::loadBitmaps([&] { portraits = true; });
    });
    while (!(sheets && portraits && LangTool::state() != LangTool::State::NotRead)) {
      if (loader_.poll() == 0) SDL_Delay(1);
    }
    return true;
  }
  ~CardsStage() {
    engine_.reset();
    BitmapLoader::setService(nullptr);
    SheetCollection::reset();
    LangTool::reset();
    ModelServices::setRules(nullptr);
    ModelServices::setIds(nullptr);
    ModelServices::setCosmetic(nullptr);
  }

  // The random sources from their seeds again, so the next draws repeat the earlier ones.
  void reseed() {
    rules_ = SeededRandom(11);
    ids_ = SeededRandom(12);
    cosmetic_ = SeededRandom(13);
  }

  Engine& engine() { return *engine_; }
  GlRenderer& renderer() { return *renderer_; }

  struct FrameCost {
    double cpu = 0;     // the game thread's CPU time, the swap left out
    double driver = 0;  // the part of it inside the GL driver's calls
    double update = 0, list = 0;
    double own() const { return cpu - driver; }
  };
  // One frame as the game loop runs it: time moves on, the engine updates, the frame is drawn.
  FrameCost frame() {
    const double start = threadMs();
    clock_.advance(Scheduler::kFrameMs);
    engine_->update();
    const double updated = threadMs();
    const RenderList& list = engine_->buildFrame();
    const double built = threadMs();
    renderer_->render(list);
    FrameCost cost{threadMs() - start, renderer_->lastFrame().driverMs, updated - start, built - updated};
    window_->swap();  // the driver rasterises; not counted
    return cost;
  }

 private:
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  TtfFontBackend fonts_;
  SimulatedClock clock_;
  DesktopImageSource images_{assetsFolder()};
  DesktopAssetLoader loader_{assetsFolder()};
  SeededRandom rules_{11}, ids_{12}, cosmetic_{13};
  std::unique_ptr<Engine> engine_;
};

// The process's resident memory, in MB.
double residentMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A player whose vikings are of every tribe, tier, profession and equipment level.
std::unique_ptr<Player> playerWith(int vikings) {
  static const char* const kTribes[] = {"UNIT1", "UNIT2", "UNIT3"};
  static const char* const kProfessions[] = {"Z_DEFAULT", "Z_DEFAULT", "BERSERKER", "CHIEFTAIN", "SHAMAN", "ROGUE"};
  auto player = std::make_unique<Player>();
  player->cards = std::make_shared<CardCollection>();
  for (int i = 0; i < vikings; ++i) {
    auto unit = FactoryRules::getUnit(kTribes[i % 3], 1 + (i / 3) % 3);
    unit->profession = kProfessions[i % 6];
    FactoryRules::initGender(*unit);
    unit->TYPE = "UNIT";
    unit->GUID = "bench-" + std::to_string(i);
    unit->age = i;
    unit->xp = (i * 37) % 400;
    unit->weaponLvl = static_cast<std::uint32_t>(i % 4);
    unit->armorLvl = static_cast<std::uint32_t>((i / 4) % 4);
    unit->deadCount = static_cast<std::uint32_t>(i % 7 == 0 ? 1 + i % 3 : 0);
    player->cards->unitCards.push_back(unit);
    if (i < kDeck) player->cardDeck.push_back(unit->GUID);
  }
  return player;
}

// Opening, in the game thread's CPU time: making the screen and its views, then the first frame
// (update, render list, batching and the upload of new textures) without the GL driver's share.
struct Opened {
  std::shared_ptr<CardScreen> screen;
  double buildMs = 0;
  CardsStage::FrameCost first;
  double ms() const { return buildMs + first.own(); }
};

Opened openCollection(CardsStage& stage, Player& player) {
  Opened o;
  const double start = threadMs();
  o.screen = stage.engine().clips().makeAs<CardScreen>("CardScreen");
  o.screen->init(player);
  stage.engine().stage().addChild(o.screen);
  o.buildMs = threadMs() - start;
  o.first = stage.frame();
  return o;
}

void countPictures(const DisplayObject& object, std::set<const Image*>& pictures, int& bitmaps) {
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && bitmap->image()) {
    ++bitmaps;
    pictures.insert(bitmap->image().get());
  }
  if (const auto* container = object.asContainer()) {
    for (const auto& child : container->children()) countPictures(*child, pictures, bitmaps);
  }
}

std::vector<std::shared_ptr<CardGraphics>> reelOfOneCard(const Player& player) {
  auto views = reelViews(ReelRules::getSpinningBoosters(), &player);
  auto vikings = reelViews(ReelRules::getSpinningVikings(1, "ALL"), &player);
  views.insert(views.end(), vikings.begin(), vikings.end());
  return views;
}

}  // namespace

int collection() {
  CardsStage stage;
  std::string error;
  if (!stage.open(error)) {
    std::fprintf(stderr, "runefell-bench: %s\n", error.c_str());
    return 1;
  }
  auto& engine = stage.engine();

  // The first opening reads and decodes the card pictures; the game has them by the time a
  // player opens a collection this large.
  auto few = playerWith(kWarmVikings);
  Opened cold = openCollection(stage, *few);
  engine.stage().removeChild(cold.screen.get());
  cold.screen.reset();
  stage.frame();

  auto player = playerWith(kVikings);
  const double memoryBefore = residentMb();
  Opened opened = openCollection(stage, *player);
  const double memoryAfter = residentMb();
  std::printf("  first opening, %d vikings, reading the pictures: %.1f ms\n", kWarmVikings, cold.ms());
  std::printf("  opening with %d vikings: %.1f ms of CPU (building the screen %.1f ms, first frame %.1f ms; the GL "
              "driver's share of that frame %.1f ms more)\n",
              kVikings, opened.ms(), opened.buildMs, opened.first.own(), opened.first.driver);
  std::printf("  the open collection holds %.1f MB more memory\n", memoryAfter - memoryBefore);

  CardList& strip = opened.screen->unitCardListOther;
  const Rect area = strip.scrollArea.getBounds(&engine.stage());
  const double y = area.y + area.height / 2;
  double x = area.x + area.width - 60;
  stage.frame();
  engine.input().press(x, y);
  std::vector<double> costs, own;
  double updateMs = 0, listMs = 0, driverMs = 0;
  costs.reserve(kDragFrames);
  own.reserve(kDragFrames);
  finishDrawing();
  const double processStart = processMs();
  for (int f = 0; f < kDragFrames; ++f) {
    // Leftwards for two thirds of the drag, then back, so the row turns under the finger.
    x += f < kDragFrames * 2 / 3 ? -kDragStep : kDragStep;
    engine.input().move(x, y);
    const auto cost = stage.frame();
    costs.push_back(cost.cpu);
    own.push_back(cost.own());
    updateMs += cost.update;
    listMs += cost.list;
    driverMs += cost.driver;
  }
  finishDrawing();
  const double processFrame = (processMs() - processStart) / kDragFrames;
  const double dragged = strip.horizontal.x();
  engine.input().release(x, y);
  const Summary all = summarise(costs), ours = summarise(own);
  std::printf("  drag of the spare strip, %d frames, the row at x %.0f after it:\n", kDragFrames, dragged);
  print("game thread CPU a frame, all of it", all);
  print("without the GL driver's share", ours);
  std::printf("  the whole process's CPU a frame, the driver's painting on its threads included: %.2f ms\n",
              processFrame);
  const double n = kDragFrames;
  std::printf("    update %.3f ms, render list %.3f ms, batching %.3f ms, inside the GL driver %.3f ms\n", updateMs / n,
              listMs / n, all.mean - (updateMs + listMs + driverMs) / n, driverMs / n);
  std::printf("  %d quads in %d draw calls in the last frame\n", stage.renderer().lastFrame().quads,
              stage.renderer().lastFrame().drawCalls);

  const bool ok = opened.ms() < kOpenBudgetMs && ours.mean < kFrameBudgetMs && dragged < -500;
  std::printf("%s (budget: open under %.0f ms, a frame under %.0f ms)\n", ok ? "PASS" : "FAIL", kOpenBudgetMs,
              kFrameBudgetMs);
  engine.stage().removeChild(opened.screen.get());
  return ok ? 0 : 1;
}

int reveal() {
  CardsStage stage;
  std::string error;
  if (!stage.open(error)) {
    std::fprintf(stderr, "runefell-bench: %s\n", error.c_str());
    return 1;
  }
  auto player = playerWith(kDeck);
  reelOfOneCard(*player);  // reads the pictures once

  std::vector<double> builds;
  std::vector<std::shared_ptr<CardGraphics>> kept;
  for (int i = 0; i < kRevealBuilds; ++i) {
    if (i < 2) stage.reseed();
    const double start = threadMs();
    auto views = reelOfOneCard(*player);
    builds.push_back(threadMs() - start);
    if (i < 2) kept.insert(kept.end(), views.begin(), views.end());
  }
  const std::size_t perCard = kept.size() / 2;
  std::set<const Image*> once, twice;
  int bitmapsOnce = 0, bitmapsTwice = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i < perCard) countPictures(*kept[i], once, bitmapsOnce);
    countPictures(*kept[i], twice, bitmapsTwice);
  }
  std::printf("  the reel of one won card, %zu card views, built %d times:\n", perCard, kRevealBuilds);
  print("CPU a build", summarise(builds));
  std::printf("  one build shows %d bitmaps of %zu distinct pictures; two builds %d bitmaps of %zu\n", bitmapsOnce,
              once.size(), bitmapsTwice, twice.size());

  std::vector<std::shared_ptr<Card>> won;
  for (int i = 0; i < kRevealCards; ++i) won.push_back(player->cards->unitCards[static_cast<std::size_t>(i)]);
  auto reward = std::make_shared<Reward>(300, 40, 0, 0, 0, 0, won);
  const double start = threadMs();
  auto screen = stage.engine().clips().makeAs<EventReward>("EventReward");
  screen->initReward(reward, player.get(), {});
  stage.engine().stage().addChild(screen);
  const double built = threadMs() - start;
  const double first = stage.frame().own();
  std::printf("  a whole reveal of %d won cards (%d card views): built in %.1f ms of CPU, first frame %.1f ms\n",
              kRevealCards, kRevealCards * (1 + static_cast<int>(perCard)), built, first);
  stage.engine().stage().removeChild(screen.get());

  // The second build draws the same faces: views that cut pictures of their own would add
  // pictures with it, views that share them add none.
  const bool ok = twice.size() == once.size();
  std::printf("%s (the second build of the same faces adds %zu pictures)\n", ok ? "PASS" : "FAIL",
              twice.size() - once.size());
  return ok ? 0 : 1;
}

}  // namespace rf::bench
