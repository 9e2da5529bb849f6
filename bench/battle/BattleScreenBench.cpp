// The battle screen on the real renderer with the shipped art and fonts. It plays seeded battles
// through the screen's own taps: one it photographs at each phase (start, the player's
// turn, the reserve drawer, a strategy card aimed, the throw, the attacks, the foe's turn, the
// power, the victory XP), one lost (the defeat), and one with auto-roll on whose frames it
// measures: the game thread's CPU time to update the engine and the screen, build the frame and
// hand it to the OpenGL renderer, without the driver's own share. Exits 1 when a mid-fight frame
// costs more than 1 ms on average.
//
//   runefell-bench-battle                   the figure
//   runefell-bench-battle --shots FOLDER    the photographs, as PNG files
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "model/Cards/StrategyCard.h"
#include "model/Cards/UnitCard.h"
#include "model/LevelManager.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/battle/BattleFlow.h"
#include "model/battle/BattleNames.h"
#include "model/rules/GAMERULES.h"
#include "platform/BuildConfig.h"
#include "platform/DesktopAssetLoader.h"
#include "platform/DesktopImageSource.h"
#include "platform/ImageDecoding.h"
#include "platform/SdlWindow.h"
#include "platform/TtfFontBackend.h"
#include "platform/gl/GlRenderer.h"
#include "screens/Battle/BattleClasses.h"
#include "screens/Battle/BattleScreen.h"
#include "screens/Battle/CardDeck.h"
#include "screens/Battle/CardListBattle.h"
#include "screens/Battle/CardsPlaced.h"
#include "screens/Battle/PowerMeter.h"
#include "screens/Cards/CardClasses.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Dice/DiceArea.h"
#include "screens/Dice/DiceClasses.h"
#include "ui/Bitmaps/AvatarCollection.h"
#include "ui/Buttons/Toggles.h"
#include "ui/Bitmaps/BitmapLoader.h"
#include "ui/Bitmaps/SheetCollection.h"
#include "ui/KitClasses.h"
#include "ui/SpriteSheets/SPRITESHEETS.h"
#include "ui/lang/LangTool.h"

namespace {

using namespace rf;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kBudgetMs = 1.0;
// Three minutes of play at sixty frames a second, 10,800 steps. It bounds the loops in runUntil
// and measure, so a battle that never reaches the awaited phase still ends the run.
constexpr int kMaxFrames = 60 * 60 * 3;

// CPU time of the calling thread alone: sleep and the work of other threads do not count, which is
// why the budget is held against it. 2 s and 500,000,000 ns give 2500 ms.
double threadMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// A player with ten vikings of a tier and level, and four strategy cards.
std::shared_ptr<Player> makePlayer(double tier, double level) {
  static const char* kNames[] = {"Sigrun", "Halfdan", "Ylva", "Torvald", "Astrid",
                                 "Bjarke", "Frida",   "Egil", "Ragna",   "Ulfar"};
  static const char* kProfessions[] = {"BERSERKER", "Z_DEFAULT", "SHAMAN", "Z_DEFAULT", "CHIEFTAIN",
                                       "Z_DEFAULT", "ROGUE",     "Z_DEFAULT", "Z_DEFAULT", "BERSERKER"};
  auto p = std::make_shared<Player>();
  p->setPlayer(true);
  // The remainders mix types and equipment without chance: unit 4 gets type 1, weapon level 1 and
  // armour level 2. Both name tables hold ten entries, so the count cannot grow without them.
  for (int i = 0; i < 10; ++i) {
    auto u = GAMERULES::getUnit(GAMERULES::MOB_TYPES[static_cast<std::size_t>(i % 3)], tier, true);
    u->unitName = kNames[i];
    u->profession = kProfessions[i];
    u->xp = LevelManager::getXPtoLevel(level, static_cast<std::uint32_t>(tier)) + 1;
    u->weaponLvl = static_cast<std::uint32_t>(i % 3);
    u->armorLvl = static_cast<std::uint32_t>((i + 1) % 3);
    p->cards->addCard(u);
    // The deck holds identifiers only; the units themselves stay in the player's cards, and
    // photographRaid looks them up again with getUnitByID.
    p->cardDeck.push_back(u->GUID);
  }
  // Emptied first, so the list holds exactly the four kinds below whatever a new Player starts
  // with. Their order matters: photographVictory takes index 1 for the stun.
  p->strategyCards.clear();
  for (const char* kind : {"HEAL", "STUN2", "SWAP", "ENRAGE_ALL"}) {
    p->strategyCards.push_back(GAMERULES::getStratgeyCard(kind));
  }
  p->consumableCards.push_back("ENRAGE_ALL");
  return p;
}

// The order of the members is also the order of their lives. They are destroyed from the last to
// the first, so the engine goes before the images, clock and fonts it was built with, and the
// renderer before its window.
struct Rig {
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
  TtfFontBackend fonts;
  SimulatedClock clock;
  std::unique_ptr<DesktopImageSource> images;
  std::unique_ptr<DesktopAssetLoader> assets;
  std::unique_ptr<Engine> engine;
  std::string shots;

  bool open(std::string& error) {
    window = SdlWindow::open({"Runefell battle bench", kWidth, kHeight, false}, error);
    renderer = window ? GlRenderer::create(error) : nullptr;
    if (!renderer || !fonts.open(assetsFolder(), error)) return false;
    renderer->setTarget(kWidth, kHeight);
    images = std::make_unique<DesktopImageSource>(assetsFolder());
    assets = std::make_unique<DesktopAssetLoader>(assetsFolder());
    engine = std::make_unique<Engine>(clock, fonts, *images, assetsFolder() + "/clips");
    registerKitClasses(engine->clips());
    registerCardClasses(engine->clips());
    registerDiceClasses(engine->clips());
    registerBattleClasses(engine->clips());
    // The floating labels ask to be taken away when they have run.
    engine->stage().on("NULLIFY", &engine->stage(), "nullify", [](Event& e) {
      // A target that is not a display object, or one that no longer has a parent, is passed over,
      // so a label that asks twice does no harm.
      auto* o = dynamic_cast<DisplayObject*>(e.target);
      if (o && o->parent()) o->parent()->removeChild(o);
    });
    LangTool::init(*assets);
    BitmapLoader::setService(assets.get());
    bool sheets = false;
    // The bitmaps are asked for only from the callback of the sprite sheets' own load, so the flag
    // turns true after both steps have finished.
    SPRITESHEETS::load(*assets, [&sheets] { SheetCollection::loadBitmaps([&sheets] { sheets = true; }); });
    AvatarCollection::allNames = GAMERULES::ICONS_AVATARS;
    bool avatars = false;
    AvatarCollection::loadAvatars([&avatars] { avatars = true; });
    // Up to 2000 rounds of at least 2 ms, so four seconds or a little more before the wait is
    // given up. It goes on while the sheets, the avatars or the language text are still
    // outstanding, but the sheets alone decide the result.
    for (int i = 0; i < 2000 && (!sheets || !avatars || LangTool::state() == LangTool::State::NotRead); ++i) {
      assets->poll();
      SDL_Delay(2);
    }
    if (!sheets) error = "the viking sheet did not load";
    return sheets;
  }

  // One step of play without painting. The clock moves first, so the update sees the new time; as
  // the clock is simulated, a battle runs as fast as the machine allows.
  void frame() {
    clock.advance(Scheduler::kFrameMs);
    engine->update();
    assets->poll();
  }
  // The count is cut to whole frames: 0.62 s is 37.2 and plays 37.
  void frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
  }

  // Does nothing unless a folder was given. The picture is rendered into an image of its own from
  // the stage as it stands, with no time passing; a failure is reported and the script goes on.
  void shot(const std::string& name) {
    if (shots.empty()) return;
    PixelImage image;
    std::string error;
    if (!renderer->renderToImage(engine->buildFrame(), kWidth, kHeight, image, error) ||
        !writePng(image, shots + "/" + name + ".png", error)) {
      std::fprintf(stderr, "shot %s: %s\n", name.c_str(), error.c_str());
      return;
    }
    std::printf("%s/%s.png\n", shots.c_str(), name.c_str());
  }

  // The point is in the object's own coordinates and is turned into a global one. Press and
  // release follow with no frame between them, so the tap cannot turn into a drag as things move.
  void tapOn(const DisplayObject& o, Point local) {
    const Point p = o.localToGlobal(local);
    engine->input().press(p.x, p.y);
    engine->input().release(p.x, p.y);
  }
};

std::shared_ptr<BattleScreen> openBattle(Rig& rig, std::shared_ptr<Player> player, double tier, double difficulty) {
  auto screen = rig.engine->clips().makeAs<BattleScreen>(BattleScreen::kSymbol);
  screen->setName("battleScreen");
  auto* s = screen.get();
  // The handler holds a plain pointer because it lives on the screen itself; a shared one would
  // make the screen keep itself alive.
  screen->on(battle::VICTORY_XP, s, "xp", [s](Event&) {
    BattleFlow::grantVikingXP(s->cardsUsedPlayer, true);
    s->updateXP();
  });
  screen->initBattle(player, player->cardDeck, tier, difficulty, 1, 3, 1, true);
  rig.engine->stage().addChild(screen);
  return screen;
}

// Runs frames until `done` holds (or the battle ends), throwing for the player when asked.
bool runUntil(Rig& rig, BattleScreen& s, const std::function<bool()>& done, bool throwing = true) {
  for (int f = 0; f < kMaxFrames; ++f) {
    // Asked before the end of the battle is checked, so a wait for over() itself answers true. It
    // also comes before the tap and the frame: a condition that already holds costs no time and
    // throws no dice.
    if (done()) return true;
    BattleEngine& e = s.engine();
    if (e.over()) return false;
    // The same test as playerTurnOpen. Once the engine counts the player as having rolled, the
    // tapping stops until the next turn opens.
    const bool myTurn = e.phase() == Phase::PlayerTurn && !e.battleLocked && !e.playerRolled && e.delay() < 0;
    if (throwing && myTurn) rig.tapOn(s.playerDice.child("hitBox"), {30, 40});
    rig.frame();
  }
  return false;
}

bool playerTurnOpen(BattleScreen& s) {
  BattleEngine& e = s.engine();
  return e.phase() == Phase::PlayerTurn && !e.battleLocked && !e.playerRolled && e.delay() < 0;
}

// The index must lie within the list, since at() throws beyond it, and the item must be a
// CardGraphics, since the result of the cast is used directly.
CardGraphics& strategyView(BattleScreen& s, std::size_t i) {
  return *dynamic_cast<CardGraphics*>(s.strategyCardList.items.at(i).get());
}

// The photographed battle: a strong band against a tile's defenders.
void photographVictory(Rig& rig) {
  // The script counts on a win, because the XP is photographed at the end. The band's tier and
  // level, the foe's strength and the seeds in main decide that together, so a change to one can
  // move the later pictures.
  auto s = openBattle(rig, makePlayer(2, 6), 1, 2);
  rig.frames(0.2);
  rig.shot("01-start");
  runUntil(rig, *s, [&] { return playerTurnOpen(*s); }, false);
  rig.frames(0.4);
  rig.shot("02-player-turn");
  rig.tapOn(s->deckIcon, {0, 0});
  rig.frames(0.6);
  rig.shot("03-reserve-drawer");
  rig.tapOn(s->deckIcon, {0, 0});
  rig.frames(0.5);
  s->strategyCardSelected(strategyView(*s, 1));  // the stun, aimed at the foe's row
  rig.frames(0.4);
  rig.shot("04-strategy-aiming");
  // Answers the aim begun by strategyCardSelected above, with the foe's card at index 1. It has to
  // come before the throw.
  s->playerCardSelected(s->enemyPlaced.card(1), true);
  rig.frames(0.6);
  rig.tapOn(s->playerDice.child("hitBox"), {30, 40});
  rig.frames(0.15);
  rig.shot("05-throw");
  // The throw was already tapped above, so this wait only lets it run its course.
  runUntil(rig, *s, [&] { return s->engine().phase() == Phase::PlayerAttacks; }, false);
  rig.frames(0.62);
  rig.shot("06-attacks");
  runUntil(rig, *s, [&] { return s->engine().phase() == Phase::EnemyRolling; });
  rig.frames(0.3);
  rig.shot("07-foes-turn");
  // The loop stops as soon as the turn opens, before its own tap, so the dice are still unthrown
  // when the meter is filled.
  runUntil(rig, *s, [&] { return playerTurnOpen(*s); });
  s->engine().powerValue = GAMERULES::POWER_TARGET;  // arranged: a full meter
  // Lets the screen take in the new value without any time passing in the battle.
  s->advance(0);
  rig.frames(0.7);
  rig.shot("08-power-full");
  rig.tapOn(s->powerMeterPlayer, {55, 55});
  rig.frames(0.12);
  rig.shot("09-power-used");
  runUntil(rig, *s, [&] { return s->engine().phase() == Phase::ShowingXp; });
  rig.frames(0.45);
  rig.shot("10-victory-xp");
  runUntil(rig, *s, [&] { return s->engine().over(); });
  rig.engine->stage().removeChild(s.get());
}

void photographDefeat(Rig& rig) {
  // The reverse of the victory: a tier 1, level 1 band against tier 3 at difficulty 3, weak enough
  // to fall.
  auto s = openBattle(rig, makePlayer(1, 1), 3, 3);
  runUntil(rig, *s, [&] { return s->engine().phase() == Phase::Ending; });
  rig.frames(0.25);
  rig.shot("11-defeat");
  runUntil(rig, *s, [&] { return s->engine().over(); });
  rig.engine->stage().removeChild(s.get());
}

// A raid against another player's band: the opponent's avatar shows, and a fallen card's place is
// taken by one of the reserve, photographed as it slides in from the stack.
void photographRaid(Rig& rig) {
  auto player = makePlayer(2, 6);
  auto target = makePlayer(1, 3);
  target->playerAvatar = "Avatar_4";
  std::vector<std::shared_ptr<UnitCard>> raidCards;
  for (const auto& id : target->cardDeck) raidCards.push_back(target->getUnitByID(id));
  auto screen = rig.engine->clips().makeAs<BattleScreen>(BattleScreen::kSymbol);
  screen->setName("battleScreen");
  // Set up here and not through openBattle, because a raid also passes the target player and the
  // units of its deck, and attaches no handler for the victory XP.
  screen->initBattle(player, player->cardDeck, 0, 1, 1, -1, 0, true, target, raidCards);
  rig.engine->stage().addChild(screen);
  auto& s = *screen;
  rig.frames(0.3);
  rig.shot("12-raid-start");
  // Counted before the fight goes on, so the wait below ends at the first card to leave the
  // reserve; the half second after it is 30 frames of the slide.
  const std::size_t reserve = s.engine().reserve(Side::Enemy).size();
  runUntil(rig, s, [&] { return s.engine().reserve(Side::Enemy).size() < reserve; });
  rig.frames(0.5);
  rig.shot("13-reserve-moves-in");
  runUntil(rig, s, [&] { return s.engine().over(); });
  rig.engine->stage().removeChild(screen.get());
}

// Unlike threadMs this counts every thread of the process, so painting that the driver does on
// threads of its own shows up here.
double processMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Waits until the GL driver has painted everything asked of it.
void finishDrawing() {
  using Finish = void (*)();
  // Looked up at run time, so the program need not link to OpenGL itself. If the lookup finds
  // nothing, the call is skipped.
  if (auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

// Every frame of a fight played on auto-roll, from the first hand-over to the fallen row.
int measure(Rig& rig) {
  auto s = openBattle(rig, makePlayer(2, 4), 2, 2);
  // One toggle turns auto-roll on from its resting state, so the loop below needs no taps on the
  // dice.
  s->autoRoll.toggle();
  std::vector<double> own;
  double updateMs = 0, buildMs = 0, submitMs = 0;
  int quads = 0;
  double processStart = -1, processEnd = 0;  // the whole process's CPU over the mid-fight frames
  for (int f = 0; f < kMaxFrames; ++f) {
    // Read before the update, so a frame belongs to the phase it started in, even if the update
    // moves the battle on.
    const Phase p = s->engine().phase();
    if (p == Phase::Ending || s->engine().over()) break;
    const double start = threadMs();
    // The steps of Rig::frame are written out here so that the clock can be read between them;
    // polling the loader is left out of the fight.
    rig.clock.advance(Scheduler::kFrameMs);
    rig.engine->update();
    const double updated = threadMs();
    const RenderList& list = rig.engine->buildFrame();
    const double built = threadMs();
    rig.renderer->render(list);
    // The driver's time belongs to the frame just rendered, so it is read after render. With 1.1
    // ms on the thread and 0.3 ms in the driver, the cost is 0.8 ms. The swap comes later and is
    // not counted.
    const double cost = threadMs() - start - rig.renderer->lastFrame().driverMs;
    rig.window->swap();
    if (p != Phase::Opening) {
      if (processStart < 0) {
        // Painting still queued from the opening is finished first, so that it is not charged to
        // the fight.
        finishDrawing();
        processStart = processMs();
      }
      own.push_back(cost);
      updateMs += updated - start;
      buildMs += built - updated;
      // What is left of the cost after update and build. If those took 0.2 and 0.3 ms of a 0.8 ms
      // cost, 0.3 ms remain, so the three averages printed add up to the mean.
      submitMs += cost - (built - start);
    }
    quads = std::max(quads, rig.renderer->lastFrame().quads);
  }
  // Without a counted frame there is nothing to divide by or index, and the run counts as failed.
  if (own.empty()) return 1;
  finishDrawing();
  processEnd = processMs();
  // The median, the 95th percentile and the worst are read by position, so the costs must be in
  // order: of 200 frames they are entries 100, 190 and 199.
  std::sort(own.begin(), own.end());
  double sum = 0;
  for (double c : own) sum += c;
  const double mean = sum / static_cast<double>(own.size());
  std::printf("battle frame in mid-fight, %zu frames (%.1f s of play), up to %d quads:\n", own.size(),
              static_cast<double>(own.size()) / 60, quads);
  std::printf("  game thread CPU without the driver's share: mean %.3f ms, median %.3f ms, 95th %.3f ms, "
              "worst %.3f ms\n",
              mean, own[own.size() / 2], own[own.size() * 95 / 100], own.back());
  const double n = static_cast<double>(own.size());
  std::printf("  the whole process's CPU a frame, the driver's painting on its threads included: %.2f ms\n",
              (processEnd - processStart) / static_cast<double>(own.size()));
  // Builds the list once more for its count, so it must come before the screen is taken off the
  // stage.
  std::printf("    %zu draw commands\n", rig.engine->buildFrame().commands.size());
  std::printf("    update (engine, tweens, the battle) %.3f ms, render list %.3f ms, batching %.3f ms\n",
              updateMs / n, buildMs / n, submitMs / n);
  rig.engine->stage().removeChild(s.get());
  const bool ok = mean <= kBudgetMs;
  std::printf("%s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Set before the window is opened, so the bench runs without a display; a driver named in the
  // environment takes precedence.
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  Rig rig;
  // Stops one short of the end, so the option always has a value after it; given last and alone it
  // is ignored and the figure is measured.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--shots") rig.shots = argv[i + 1];
  }
  std::string error;
  // Fixed seeds make the battles repeat from run to run. Each use has its own generator, so more
  // draws from one do not shift the numbers of another.
  SeededRandom rules(11), ids(12), cosmetic(13);
  // Declared after the rig and the generators it points to, so it is destroyed before them.
  ModelServices::Scope scope(&rules, &rig.clock, &ids);
  ModelServices::setCosmetic(&cosmetic);
  if (!rig.open(error)) {
    std::fprintf(stderr, "runefell-bench-battle: %s\n", error.c_str());
    return 1;
  }
  int result = 0;
  if (!rig.shots.empty()) {
    photographVictory(rig);
    photographDefeat(rig);
    photographRaid(rig);
  } else {
    result = measure(rig);
  }
  // Both services are plain pointers to objects that end with this function, so they are cleared
  // while those still exist.
  ModelServices::setCosmetic(nullptr);
  BitmapLoader::setService(nullptr);
  return result;
}
