/*
 * Runs the empire overview, the map of the boards, for the player's own empire or for that of
 * another user being visited; m_.isUser tells the two apart. Opening gathers tile pictures,
 * background and screen, and empireReady shows the overview once the three are in. From there the
 * player picks a board or closes the overview, and hideEmpireReady brings back the player's own
 * game, ending a visit. The code also unlocks further boards as the number of tiles grows, and
 * keeps the clouds that lie over the board.
 */
#include "app/MainEmpire.h"

#include <algorithm>

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "model/Player.h"
#include "model/Tiles/Tile.h"
#include "model/board/BoardGenerator.h"
#include "model/rules/GAMERULES.h"
#include "screens/Empire/Captains.h"
#include "screens/Empire/EmpireScreen.h"
#include "screens/Tiles/CloudCollection.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/Bitmaps/CaptainBitmaps.h"
#include "ui/Bitmaps/EmpireBitmaps.h"
#include "ui/Bitmaps/TileCollection.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

constexpr std::string_view kEmpireScreen = "empireScreen";
constexpr std::string_view kCaptainScreen = "captainScreen";
constexpr std::string_view kRewardBox = "rewardBox";
constexpr std::string_view kSocialScreen = "socialScreen";
constexpr std::string_view kUserScreen = "userScreen";
// The tag shared by changeBoard, which adds the listener, and stopWaitingForImages, which removes
// it; the two must match.
constexpr const char* kLoaded = "boardImages";
// The clouds lie over the board from its top left: the x of this view and the y of the next.
constexpr int kCloudLeftTile = 73;
constexpr int kCloudTopTile = 75;
// Each unlocked board's placeholder base until its first visit: the base's tier of that board.
constexpr double kSecondBoard = 2;
constexpr double kThirdBoard = 3;
constexpr double kSecondBaseDifficulty = 4;
constexpr double kThirdBaseDifficulty = 7;

// Compares doubles exactly, which is sound for board numbers because they are small whole values.
bool holds(const std::vector<double>& list, double value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Both event sources are reached statically and can outlive this object, so listeners that
// captured it must be taken off here.
MainEmpire::~MainEmpire() {
  LangTool::events().offOwner(this);
  TileCollection::events().offOwner(this);
}

void MainEmpire::showEmpireMouse(Event*) { showEmpire(false); }

void MainEmpire::showEmpire(bool isUser) {
  m_.board.showLoadingScreen();
  m_.isUser = isUser;
  // The tile pictures and the background load side by side on the loader's threads, and the
  // screen is made meanwhile, once their loads are under way: the overview shows when all three
  // are in. A load already cached answers at once, before the screen exists.
  opening_ = {};
  // Numbers this opening so that late answers can be told apart. If pictures asked for by opening
  // 4 arrive after opening 5 has begun, their callback sees a different number and does nothing,
  // and so cannot mark the new opening as loaded.
  const std::uint64_t serial = ++openings_;
  if (isUser) {
    std::vector<std::shared_ptr<Tile>> theirs;
    // Entries that are not tile records are passed over.
    for (const auto& tile : m_.online.targetPlayerTiles.get("allTiles").list()) {
      if (auto record = tile.as<Tile>()) theirs.push_back(record);
    }
    TileCollection::loadBitmaps(theirs, [this, serial] { if (serial == openings_) empireTilesReady(); }, true);
  } else {
    TileCollection::loadBitmaps(m_.boardView.getAllTiles(true), [this, serial] { if (serial == openings_) empireTilesReady(); }, false);
  }
  EmpireBitmaps::loadBitmaps([this, serial] {
    if (serial != openings_) return;
    opening_.background = true;
    if (opening_.ready()) empireReady();
  });
  auto screen = ClipLibrary::current()->makeAs<EmpireScreen>("EmpireScreen");
  // A newer opening may have begun while the screen was being made; this screen is then dropped.
  if (serial != openings_) return;
  opening_.screen = std::move(screen);
  // Each part makes this test on arrival, since any of them may be the last. When both loads were
  // cached, it is the screen that completes the set.
  if (opening_.ready()) empireReady();
}

void MainEmpire::empireTilesReady() {
  opening_.tiles = true;
  if (opening_.ready()) empireReady();
}

void MainEmpire::empireReady() {
  // The screen is moved out before the state is cleared, so one opening is shown once: a repeated
  // call finds no screen and returns.
  auto screen = std::move(opening_.screen);
  opening_ = {};
  if (!screen) return;
  if (empireScreen) m_.stack.close(kEmpireScreen);
  screen->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideEmpireMouse(&e); });
  screen->on(EmpireObjects::kChangeBoard, this, "change", [this](Event& e) { changeBoard(e); });
  screen->on(Captains::kShowCaptains, this, "captains", [this](Event& e) { m_.captains.showCaptainsMouse(e); });
  if (m_.isUser) {
    screen->init(m_.online.targetPlayer, m_.online.targetPlayerTiles, true);
  } else {
    // The player's own tiles are gathered from the save store under one key per board, counted
    // from 1.
    Value maps{ValueMap{}};
    for (std::uint32_t b = 1; b <= GAMERULES::NUM_BOARDS; ++b) maps.set(keys::boardTiles(b), m_.save.get(keys::boardTiles(b)));
    screen->init(m_.player, maps, false);
    const auto current = static_cast<std::uint32_t>(m_.boardID);
    // The board number is checked against the range first, because it picks one of a fixed number
    // of board views.
    if (current >= 1 && current <= Boards::kBoards) screen->boards.board(current).setCurrent(true);
  }
  empireScreen = screen;
  m_.stack.open(screen, kEmpireScreen);
  m_.board.hideLoadingScreen();
  // The captain ladder and the reward box, if open, are added again so that they lie over the new
  // overview.
  if (auto ladder = m_.childPtrByName(kCaptainScreen)) m_.addChild(ladder);
  if (auto reward = m_.childPtrByName(kRewardBox)) m_.addChild(reward);
  // The help speaks of the player's own boards and captains: it waits for the own overview.
  if (!m_.isUser && !m_.save.has(kWorldHelp)) {
    m_.popups.showGameInfo("WORLD");
    m_.save.set(kWorldHelp, keys::Ok);
  }
  m_.stack.updateBg();
}

// At the end of a visit the online screens come back first, and then clearUser takes the overview
// down. m_.isUser must still be set at that point, or clearUser would return at once.
void MainEmpire::hideEmpireMouse(Event*) {
  if (!m_.isUser) {
    hideEmpire();
    return;
  }
  m_.user.showOnlineScreens(true);
  clearUser();
}

void MainEmpire::clearUser(Event*) {
  if (!m_.isUser) return;
  // Input is blocked because the closing may have to wait for tile pictures; hideEmpireReady
  // allows it again.
  m_.setMouseChildren(false);
  hideEmpire(true, true);
}

// With removeBitmaps the overview's pictures are released and the board's tiles are loaded, and
// the closing goes on when they are in. Without it, the closing finishes within this call. The
// isUser argument decides just whether a loading screen covers the wait.
void MainEmpire::hideEmpire(bool removeBitmaps, bool isUser) {
  if (isUser) m_.board.showLoadingScreen();
  if (!removeBitmaps) {
    hideEmpireReady();
    return;
  }
  EmpireBitmaps::removeBitmaps();
  CaptainBitmaps::removeBitmaps();
  TileCollection::loadBitmaps(m_.boardView.getAllTilesFromBoard(m_.boardID, true), [this] { hideEmpireReady(); }, true);
}

// The second half of closing. The visit flag is cleared first, so that what follows works on the
// player's own game. The board number is read from the save store, with 1 as the fallback, and
// initGame runs before the tile views are refreshed.
void MainEmpire::hideEmpireReady() {
  m_.isUser = false;
  m_.boardID = m_.save.get(keys::BoardID).real(1);
  m_.save.initGame(false);
  m_.setMouseChildren(true);
  refreshTileBitmaps();
  m_.board.hideLoadingScreen();
  const bool social = m_.isShown(kSocialScreen);
  const bool user = m_.isShown(kUserScreen);
  if (social) m_.addChild(m_.childPtrByName(kSocialScreen));
  // An open user screen goes on top of the social screen, and the board is then not brought
  // forward.
  if (user) {
    m_.addChild(m_.childPtrByName(kUserScreen));
  } else {
    m_.board.showBoard();
  }
  m_.stack.close(kEmpireScreen);
  empireScreen = nullptr;
  m_.stack.updateBg();
}

void MainEmpire::changeBoard(Event& event) {
  const auto* small = dynamic_cast<const EmpireObjects*>(event.target);
  if (!small) return;
  const double n = small->boardID;
  if (m_.isUser) {
    m_.user.showOnlineScreens(false);
    // The conditional yields a temporary copy, which the reference keeps alive to the end of this
    // block. Without a target player the list is empty, so no board opens.
    const auto& theirs = m_.online.targetPlayer ? m_.online.targetPlayer->unlockedBoards : std::vector<double>{};
    if (!holds(theirs, n)) return;
    setGameLevel(n);
    // The close button is added after the board, or the board would cover it.
    if (m_.boardView.currentBoard) m_.addChild(m_.boardView.currentBoard);
    if (auto close = m_.childPtrByName("closeBtn")) m_.addChild(close);
    // The overview leaves the list but is kept for the way back to it.
    m_.stack.close(kEmpireScreen);
    m_.stack.updateBg();
    return;
  }
  // Choosing the board already in play just closes the overview.
  if (n == m_.boardID) {
    hideEmpire();
    return;
  }
  if (!small->unlocked) {
    // Targets begin with board 2, so board 2 reads entry 0 and board 3 entry 1. With a target of
    // 40 and 33 tiles, the player would be told that 7 are missing. A number outside the table
    // falls back to a target of 0.
    const std::size_t at = static_cast<std::size_t>(n) - 2;
    const double target = at < GAMERULES::BOARD_UNLOCK_TARGETS.size() ? GAMERULES::BOARD_UNLOCK_TARGETS[at] : 0;
    const double missing = target - static_cast<double>(m_.boardView.getAllTiles(false).size());
    m_.popups.showFeedbackDialog("#locked", "#locked_map", std::to_string(static_cast<int>(missing)));
    return;
  }
  m_.board.showLoadingScreen("DEFAULT");
  // Listens before the level is set, so that pictures which finish loading during the change are
  // not missed.
  TileCollection::events().on(TileCollection::kImagesLoaded, this, kLoaded, [this](Event&) { onImagesLoaded(); });
  setGameLevel(n);
  hideEmpire();
  // Closing has brought other views forward, so a loading area that is still there is put back on
  // top.
  if (auto loading = m_.childPtrByName("loadingArea")) {
    m_.addChild(loading);
    m_.stack.updateBg();
  }
}

void MainEmpire::onImagesLoaded() { m_.board.hideLoadingScreen(); }

void MainEmpire::stopWaitingForImages() {
  TileCollection::events().off(TileCollection::kImagesLoaded, this, kLoaded);
}

// On a visit the chosen board goes to initGame as an argument, and neither m_.boardID nor the
// music is touched here. For the player's own board the number is stored first, because the calls
// after it are given none.
void MainEmpire::setGameLevel(double boardID) {
  if (m_.isUser) {
    m_.save.initGame(true, false, boardID);
    return;
  }
  m_.boardID = boardID;
  m_.audio.fadeMusicOut(m_.audio.ambienceOfBoard());
  m_.save.initGame();
}

// Tells the tile views that their pictures are ready. It does nothing until the saved board is
// complete and a board is on show. A tile qualifies when it is owned or fully scouted and its
// picture is in the cache.
void MainEmpire::refreshTileBitmaps() {
  if (!BoardGenerator::isComplete(m_.save.get(keys::boardTiles(m_.boardID)))) return;
  auto& board = m_.boardView.currentBoard;
  if (!board) return;
  for (int id = 0; id < Collection::kTiles; ++id) {
    TileGraphics* view = board->tileView(id);
    if (!view || !view->tile) continue;
    const Tile& tile = *view->tile;
    const bool pictured = tile.isOwned || tile.scoutingPoints >= GAMERULES::SCOUTING_DURATION;
    if (pictured && TileCollection::hasBitmap(tile)) view->bitmapReady();
  }
}

// Reaching a target exactly is enough. The list of unlocked boards keeps a board from being
// unlocked twice, which matters because unlocking overwrites that board's saved tiles. One call
// can unlock both boards if the count meets both targets.
void MainEmpire::countOwnedTiles() {
  const auto count = static_cast<double>(m_.boardView.getAllTiles(false).size());
  const auto& targets = GAMERULES::BOARD_UNLOCK_TARGETS;
  if (count >= targets[0] && !holds(m_.player->unlockedBoards, kSecondBoard)) {
    unlockBoard(kSecondBoard, kSecondBaseDifficulty, "#unlocked_1");
  }
  if (count >= targets[1] && !holds(m_.player->unlockedBoards, kThirdBoard)) {
    unlockBoard(kThirdBoard, kThirdBaseDifficulty, "#unlocked_2");
  }
}

void MainEmpire::unlockBoard(double boardID, double difficulty, std::string_view textKey) {
  m_.player->unlockedBoards.push_back(boardID);
  // At start-up the words may not have been read yet: the news waits for them.
  if (LangTool::state() == LangTool::State::NotRead) {
    const std::string tag = "unlocked" + std::to_string(static_cast<int>(boardID));
    // The tag carries the board number, so two boards unlocked before the words are read each keep
    // their own listener. The text key is copied because the listener may run long after this call
    // has returned.
    LangTool::events().on(LangTool::kXmlReady, this, tag, [this, tag, key = std::string(textKey)](Event&) {
      LangTool::events().off(LangTool::kXmlReady, this, tag);
      m_.popups.showFeedbackDialog("#unlocked", key);
    });
  } else {
    m_.popups.showFeedbackDialog("#unlocked", textKey);
  }
  auto base = std::make_shared<Tile>();
  base->BOARD_ID = boardID;
  base->ID = 0;
  base->objectives = {1, 2, 3};
  base->TYPE = "BASE";
  base->DIFFICULTY = difficulty;
  base->isOwned = true;
  // Full scouting points make the base count as scouted from the start.
  base->scoutingPoints = GAMERULES::SCOUTING_DURATION;
  Value map{ValueMap{}};
  map.set(BoardGenerator::keyOf(0), base);
  // Replaces the whole map of that board with the single base at place 0.
  m_.save.set(keys::boardTiles(boardID), map);
  m_.save.saveGame();
}

void MainEmpire::makeClouds() {
  cloudCollection = ClipLibrary::current()->makeAs<CloudCollection>("CloudCollection");
  cloudCollection->setName("cloudCollection");
  cloudCollection->beginSpawn();
}

// Needs both tile views to place the clouds; if one is missing, they keep their last position but
// still join the board. The same collection is used for whichever board is passed in.
void MainEmpire::attachClouds(Collection& board) {
  if (!cloudCollection) return;
  const TileGraphics* left = board.tileView(kCloudLeftTile);
  const TileGraphics* top = board.tileView(kCloudTopTile);
  if (left && top) cloudCollection->setPosition(left->x(), top->y());
  board.addChild(cloudCollection);
}

void MainEmpire::pauseClouds() {
  if (cloudCollection) cloudCollection->pauseMove();
}

void MainEmpire::resumeClouds() {
  if (cloudCollection) cloudCollection->resumeMove();
}

}  // namespace rf
