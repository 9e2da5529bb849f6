/*
 * Brings the game up in a fixed order and takes it down again. The constructor sets the clock and
 * loads the save, then initMain connects the services, creates the timers, loading area and menu,
 * starts the game state and at last loads the language file, whose ready event hands control to
 * the start-up share. The work behind each event lies in the shares, which all act on this one
 * object; here they are only wired to their sources. On closing, what gets written depends on how
 * far the start has come.
 */
#include "app/Main.h"

#include "core/Log.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/services/Notifications.h"
#include "engine/services/Application.h"
#include "engine/store/SaveFolder.h"
#include "model/LevelManager.h"
#include "model/ModelRecords.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/rules/GAMERULES.h"
#include "ui/MenuItems/Menu.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/FPSCounter.h"
#include "ui/popups/LoadingArea.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

// Timer delays are in milliseconds, so the social poll of 900 * 1000 comes after fifteen minutes.
constexpr double kMinuteMs = 60 * 1000;
constexpr double kSocialPollMs = 900 * 1000;
constexpr int kFpsX = 185;
constexpr int kFpsY = 75;

// The overlay screens: while one of them is shown the board takes no taps.
const std::vector<std::string> kOverlayNames = {
    "battleScreen", "settingsScreen", "miningGame",  "miningAchievements", "profileScreen", "upgradeScreen",
    "highscoresScreen", "albumScreen", "shop",       "socialScreen",       "cardScreen",    "userScreen",
    "empireScreen", "refillScreen",   "purchaseOK",  "confirmBuy",         "moreCrystals",  "gameInfo",
    "eventResults", "rewardBox",      "chestBox",    "cardBox",            "cardListPopup", "dialog",
    "messageBox",   "titleScreen",    "introScreen", "tutorialScreen",     "tutorialsBox"};

}  // namespace

// The shares are members and already exist when this body runs, so it can call them. The clock and
// the model records are set up before the save is loaded.
Main::Main(const Services& given, SaveFolder& folder, bool debug)
    : MovieClip(kSymbol), services(given), saves(folder), debugMode(debug) {
  instance = this;
  ModelServices::setClock(services.clock);
  registerModelRecords();
  publicKey = services.settings.billingKey;
  // A manufacturer without "iOS" in it counts as Android, an empty one included.
  isAndroid = services.device.manufacturer.find("iOS") == std::string::npos;
  pref = "";
  // The XP cap is known before anything can save, or the first save would cap the XP at 0.
  maxXP = LevelManager::getPlayerMaxXP();
  save.loadGameVars();
  // Boards are numbered from 1, not 0. A board with no stored tiles gets an empty map, while one
  // already in the save is left as it is, so the count below finds an entry for every board.
  for (std::uint32_t b = 1; b <= GAMERULES::NUM_BOARDS; ++b) {
    if (!save.has(keys::boardTiles(b))) save.set(keys::boardTiles(b), ValueMap{});
  }
  initMain();
  board.countOwnedTiles();
}

// The application service and the language events can outlive this object, so handlers owned by
// its shares are taken off before those members are destroyed. The instance pointer is cleared
// only if it still points here, which keeps a newer Main registered.
Main::~Main() {
  if (instance == this) instance = nullptr;
  if (services.application) services.application->offOwner(&lifecycle);
  LangTool::events().offOwner(&startup);
}

void Main::initMain() {
  isAndroid = services.device.manufacturer.find("iOS") == std::string::npos;
  lifecycle.listen();
  services.application->keepRunningInBackground();
  stack.listen();
  audio.listen();
  if (auto* close = getChildByName("closeBtn")) {
    close->on(events::MouseDown, &online, "userEmpire", [this](Event& e) { online.showUserEmpire(&e); });
  }
  if (services.notifications && services.notifications->supported()) {
    if (!services.notifications->start()) log::warn("notifications could not be started");
  }
  on("VIBRATE_LONG", &progression, "vibrateLong", [this](Event& e) { progression.vibrateLong(&e); });
  on("VIBRATE_SHORT", &progression, "vibrateShort", [this](Event& e) { progression.vibrateShort(&e); });
  // The game server's loader is made on first use; the store wires billing.
  link.start();
  // Adverts are started on Android alone, and only where the service exists and reports support.
  if (isAndroid && services.adverts && services.adverts->supported()) {
    services.adverts->start(services.settings.advertAppId, services.settings.advertSignature);
  }
  fpsCounter = std::make_shared<FPSCounter>(kFpsX, kFpsY);
  fpsCounter->setName("fpsCounter");
  // A repeat count of 1 makes this a single poll: its completion event fires after the first
  // interval. The timers are created here, but nothing in this method calls start on them.
  partnerTimer = std::make_unique<Timer>(kSocialPollMs, 1);
  partnerTimer->on(events::TimerComplete, &online, "poll", [this](Event& e) { online.checkSocialEvents(&e); });
  globalTimer = std::make_unique<Timer>(kMinuteMs, MainLifecycle::kGlobalTicks);
  globalTimer->on(events::Timer, &board, "minute", [this](Event&) { board.updateGlobalTimer(); });
  apTimer = std::make_unique<Timer>(kMinuteMs, static_cast<int>(GAMERULES::AP_MINUTES));
  empire.makeClouds();
  menuChildren = kOverlayNames;
  // The cast gives null if the library makes no clip or one of another class, hence the checks
  // here and for the menu.
  loadingArea = std::dynamic_pointer_cast<LoadingArea>(ClipLibrary::current()->make("LoadingArea"));
  if (loadingArea) loadingArea->setName("loadingArea");
  menu = std::dynamic_pointer_cast<Menu>(ClipLibrary::current()->make(Menu::kSymbol));
  if (menu) {
    menu->setName("menu");
    wireMenu();
  }
  // Taking the blocker out and adding it again moves it behind no other child: it becomes the last
  // one and is drawn on top.
  if (auto* blocker = getChildByName("blackMass")) addChild(removeChild(blocker));
  maxXP = LevelManager::getPlayerMaxXP();
  save.initGame();
  // The listener must be in place before init, or a ready event sent during that call would be
  // missed and the start would stop there.
  LangTool::events().on(LangTool::kXmlReady, &startup, "ready", [this](Event& e) { startup.loadBitmaps(&e); });
  LangTool::init(*services.assets);
  progression.initFyber();
  if (useAnalytics) analytics.initAnalytics();
}

// Needs a non-null menu, which is why initMain calls it inside its check. Each entry pairs the
// name of a menu child with the screen it opens; a new button needs just one more row, as long as
// the menu has a child of that name.
void Main::wireMenu() {
  menu->on(events::MouseDown, &board, "stopMove", [this](Event& e) { board.stopMoveBoard(&e); });
  struct Item {
    const char* name;
    std::function<void(Main&, Event*)> open;
  };
  const Item items[] = {
      {"cardsItem", [](Main& m, Event* e) { m.cards.showCardScreen(e); }},
      {"miningItem", [](Main& m, Event* e) { m.progression.showMiningGame(e); }},
      {"upgradesItem", [](Main& m, Event* e) { m.progression.showUpgrades(e); }},
      {"empireItem", [](Main& m, Event* e) { m.board.showEmpireMouse(e); }},
      {"settingsItem", [](Main& m, Event* e) { m.popups.showSettings(e); }},
      {"shopItem", [](Main& m, Event* e) { m.progression.showStore(e); }},
      {"levelItem", [](Main& m, Event* e) { m.profile.showProfile(e); }},
      {"currencyItem", [](Main& m, Event* e) { m.progression.showStore(e); }},
      {"socialItem", [](Main& m, Event* e) { m.online.showSocial(e); }},
      {"highscoresItem", [](Main& m, Event* e) { m.progression.showHighscores(e); }},
      {"albumItem", [](Main& m, Event* e) { m.progression.showAlbum(e); }},
      {"apItem", [](Main& m, Event* e) { m.popups.showRefillScreenAp(e); }},
      {"crystalItem", [](Main& m, Event* e) { m.popups.showCrystalHelp(e); }},
      {"foodItem", [](Main& m, Event* e) { m.popups.showFoodHelp(e); }},
      {"masteryItem", [](Main& m, Event* e) { m.popups.showMasteryHelp(e); }},
      {"tutorialsItem", [](Main& m, Event* e) { m.tutorials.showTutorials(e); }},
      {"eventSymbol", [](Main& m, Event* e) { m.tutorials.showHelpEvents(e); }},
      {"questSymbol", [](Main& m, Event* e) { m.battle.showDailyQuest(e); }},
  };
  // The table is local and gone after this method, so each handler keeps its own copy of the
  // function. The menu owns these handlers and the child's name serves as their tag.
  for (const auto& item : items) {
    menu->child(item.name).on(events::MouseDown, menu.get(), item.name,
                              [this, open = item.open](Event& e) { open(*this, &e); });
  }
  auto& debugButton = menu->child("debugBtn");
  debugButton.setVisible(debugMode);
  // Outside debug mode the button is hidden and also gets no handler.
  if (debugMode) debugButton.on(events::MouseDown, menu.get(), "debug", [this](Event& e) { board.showDebug(&e); });
}

// The outcome has three cases: with initReady set, game and date are both saved; before that, the
// store is merely flushed; and while the intro is running, nothing is written.
void Main::handleClose() {
  if (initReady) {
    save.saveGame();
    save.saveDate();
    return;
  }
  // Before play the date must not be stored, or the time until play would be credited later;
  // the flags of the start (the intro seen) are kept, except while the intro still runs.
  if (!startup.introPlaying) save.flush();
}

}  // namespace rf
