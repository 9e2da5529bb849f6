/*
 * Plays the real game headless through a Driver to leave an advanced save in a folder.
 * makeLateGame gets past the title, raises the player's state, takes tiles on board 1 and then on
 * boards 2 and 3, and returns to board 1. State is set directly on `Main::instance`, so saveGame
 * has to follow each change. A restart then loads the folder again, and the cards, boards and
 * level reported are read from that load.
 */
#include "LateGame.h"

#include "BenchCases.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "app/Main.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/Tiles/Tile.h"
#include "model/rules/FactoryRules.h"
#include "platform/BuildConfig.h"
#include "platform/drive/Driver.h"
#include "platform/main/shared/Game.h"
#include "screens/Tiles/Collection.h"

namespace rf::bench {
namespace {

constexpr int kCards = 420;
constexpr std::size_t kDeck = 30;
constexpr int kLaterBoardTiles = 70;  // taken on each of boards 2 and 3
constexpr int kBoards = 3;
constexpr double kXp = 90000;
constexpr double kGold = 250000;
constexpr double kCrystals = 600;
constexpr std::uint32_t kUpgrade = 4;
constexpr std::uint32_t kTraining = 3;
constexpr double kScouted = 12;
constexpr const char* kBoxes[] = {"gameInfo", "dialog", "eventReward", "feedbackDialog"};

// On failure the error names the command first, as in "wait 3: reason". What the command prints is
// dropped.
bool run(Driver& driver, const std::string& line, std::string& error) {
  std::ostringstream out;
  if (driver.execute(line, out, error)) return true;
  error = line + ": " + error;
  return false;
}

void closeBoxes(Main& main) {
  for (const char* box : kBoxes) main.stack.close(box);
}

// Owns up to `count` tiles of the current board, walled and fed as a long-held tile is.
int takeTiles(Main& main, int count) {
  int taken = 0;
  for (auto& [key, value] : main.boardTiles.map()) {
    auto tile = value.as<Tile>();
    // A tile already owned is set up again and counts towards `count`. The result is lower than
    // `count` when the board has fewer tiles.
    if (!tile || taken >= count) continue;
    tile->isOwned = true;
    tile->scoutingPoints = kScouted;
    tile->objectives = {1, 2, 3};
    // Searching back from position 0 can match only at the start, so this tests for the prefix
    // "UNIT", while "RESOURCE" must match whole.
    if (tile->TYPE.rfind("UNIT", 0) == 0 || tile->TYPE == "RESOURCE") tile->foodPoints = 2;
    ++taken;
  }
  return taken;
}

void arrangePlayer(Player& player) {
  player.xp = kXp;
  player.gold = kGold;
  player.crystals = kCrystals;
  for (auto* u : {&player.upgradeXP, &player.upgradeGOLD, &player.upgradeUNIT1, &player.upgradeUNIT2,
                  &player.upgradeUNIT3, &player.upgradeRESOURCE, &player.upgradeBOOSTER})
    *u = kUpgrade;
  for (auto* t : {&player.trainingATK, &player.trainingHP, &player.trainingMASTERY, &player.trainingFOOD,
                  &player.trainingARMORY})
    *t = kTraining;
  // The game's own factory, so the kinds, tiers and names come in the proportions play gives.
  player.cards->addCards(FactoryRules::getRandomCards(kCards));
  // The deck holds GUIDs, so it is filled after the cards exist: the first 30 unit cards, or all
  // of them if there are fewer.
  player.cardDeck.clear();
  for (const auto& unit : player.cards->unitCards) {
    if (player.cardDeck.size() == kDeck) break;
    player.cardDeck.push_back(unit->GUID);
  }
}

// Runs the game until the board shows, on the simulated clock.
bool settle(Driver& driver, std::string& error) { return run(driver, "wait 3", error); }

}  // namespace

Driver::Options driverOptions(const std::filesystem::path& dataFolder, int secondsAgo) {
  Driver::Options options;
  options.assetsFolder = assetsFolder();
  options.dataFolder = dataFolder.string();
  options.now = presentClock(secondsAgo);
  return options;
}

int lastPlayedSecondsAgo() {
  constexpr int kIncomeHourStep = 8;   // the income events' hours: 4, 12 and 20
  constexpr int kFirstIncomeHour = 4;
  constexpr int kAfterTheEvent = 1;    // played just after the last one came due
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Hours since the last event, in local time. Adding 8 and taking the remainder again keeps it
  // from going negative before 04:00: at 02:00, (2 - 4) % 8 is -2, which becomes 6, the hours
  // since 20:00.
  const int sinceHour = ((local.tm_hour - kFirstIncomeHour) % kIncomeHourStep + kIncomeHourStep) % kIncomeHourStep;
  const int sinceEvent = sinceHour * 3600 + local.tm_min * 60 + local.tm_sec;
  // At 12:30:00 `sinceEvent` is 1800, so the result is 1799, one second after the event. At
  // 15:00:00 the hour's cap gives 3600. In the very second of an event, -1 is raised to 0.
  return std::max(0, std::min(kLastPlayedSecondsAgo, sinceEvent - kAfterTheEvent));
}

std::string presentClock(int secondsAgo) {
  const std::time_t at = std::time(nullptr) - secondsAgo;
  std::tm utc{};
  gmtime_r(&at, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return text;
}

// Returns only a path: whatever stood there is removed and nothing is created. The process id
// keeps runs going at the same time apart.
std::filesystem::path scratchFolder(const std::string& what) {
  auto dir = std::filesystem::temp_directory_path() / ("runefell-bench-" + what + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

bool makeLateGame(const std::filesystem::path& dataFolder, LateGame& made, std::string& error) {
  // Deletes everything already in the folder, also when its name comes through writeLateGame.
  std::filesystem::remove_all(dataFolder);
  Driver driver(driverOptions(dataFolder, lastPlayedSecondsAgo()), makeGame);
  if (!driver.start(error)) return false;
  for (const char* line : {"wait 16", "set tutorial_SKIP \"OK\"", "set tutorialsDone \"YES\"",
                           "tap Main.titleScreen.buttons.playBtn", "wait 2"}) {
    if (!run(driver, line, error)) return false;
  }
  Main* main = Main::instance;
  if (!main || !main->player) {
    error = "the game did not start";
    return false;
  }
  arrangePlayer(*main->player);
  made.tilesOwned = takeTiles(*main, Collection::kTiles);
  main->save.saveGame();
  // Each board opens as the empire grows: the second now, the third once it is taken too.
  for (double board = 2; board <= kBoards; ++board) {
    main->empire.countOwnedTiles();
    closeBoxes(*main);
    main->empire.setGameLevel(board);
    if (!settle(driver, error)) return false;
    closeBoxes(*main);
    // takeTiles works on whichever board is current, so the switch must be confirmed before any
    // tile is taken. The double counter compares exactly, as it holds small whole numbers.
    if (main->boardID != board) {
      error = "board " + std::to_string(static_cast<int>(board)) + " did not open";
      return false;
    }
    made.tilesOwned += takeTiles(*main, kLaterBoardTiles);
    main->save.saveGame();
  }
  // The last save is made on board 1, so the restart below begins there.
  main->empire.setGameLevel(1);
  if (!settle(driver, error)) return false;
  closeBoxes(*main);
  main->save.saveGame();
  // A start on it, as the player's next launch has, proves the folder loads.
  if (!run(driver, "restart", error) || !settle(driver, error)) return false;
  // Read again, so that nothing below relies on the pointer taken before the restart.
  main = Main::instance;
  if (!main || !main->player) {
    error = "the late game did not load";
    return false;
  }
  made.cards = static_cast<int>(main->player->cards->getAllCards().size());
  made.boards = static_cast<int>(main->player->unlockedBoards.size());
  made.level = LevelManager::getLevel("player", main->player->xp).lvl;
  std::error_code ec;
  // Looks only at files directly in the folder. If it cannot be opened, `ec` takes the error and
  // `saveBytes` keeps its value.
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder, ec)) {
    if (entry.is_regular_file()) made.saveBytes = std::max(made.saveBytes, entry.file_size());
  }
  return true;
}

int writeLateGame(const char* dataFolder) {
  LateGame made;
  std::string error;
  if (!makeLateGame(dataFolder, made, error)) {
    std::fprintf(stderr, "runefell-bench: %s\n", error.c_str());
    return 1;
  }
  describe(made);
  return 0;
}

void describe(const LateGame& game) {
  std::printf("  the late game: level %.0f, %d cards, %d boards open, %d tiles owned; its largest file %ju bytes\n",
              game.level, game.cards, game.boards, game.tilesOwned, game.saveBytes);
}

}  // namespace rf::bench
