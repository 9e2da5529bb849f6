/*
 * Gives callers a single place to reach the board and keeps no state beyond the reference m_.
 * Apart from plain forwarding, it picks the look of the level badge, limits ally updates to the
 * open board and tries two closers in turn for a name. The loading screen and the debug bar are
 * closed by their stack names, and the debug bar's pointer doubles as the mark that it is open.
 */
#include "app/MainBoard.h"

#include "app/Main.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/Tiles/Tile.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"
#include "model/rules/GAMERULES.h"
#include "engine/text/TextField.h"
#include "model/ModelServices.h"
#include "ui/MenuItems/Menu.h"
#include "ui/lang/LangTool.h"
#include "ui/util/NumberManager.h"
#include "ui/popups/DebugBar.h"
#include "ui/popups/LoadingArea.h"

namespace rf {

void MainBoard::updateTextBoxes() {
  if (!m_.menu) return;
  const auto level = LevelManager::getLevel("player", m_.player->xp);
  // At the top level the badge gets its fixed look instead of progress numbers; the counters below
  // are refreshed either way.
  if (level.lvl >= GAMERULES::LEVEL_PLAYER_MAX) {
    m_.menu->levelItem().setMax();
  } else {
    m_.menu->levelItem().init(level);
  }
  m_.menu->updateStats(*m_.player);
}

void MainBoard::showLoadingScreen(const std::string& type, bool showBg) {
  if (!m_.loadingArea) return;
  m_.loadingArea->init(type, showBg);
  m_.stack.open(m_.loadingArea, "loadingArea");
}

void MainBoard::hideLoadingScreen() {
  // The wait for images ends before the screen closes.
  m_.empire.stopWaitingForImages();
  m_.stack.close("loadingArea");
  m_.online.checkImmersive();
}

void MainBoard::closeByName(std::string_view name) {
  // The card share gets the first try and returns true if the name was one of its own; only other
  // names reach the back-key share.
  if (m_.cards.closeByName(name)) return;
  m_.back.closeByName(name);
}

// The board view itself lives in the board's own share (BoardShare); these calls hand over to it.
void MainBoard::initBoard(double boardID) { m_.boardView.initBoard(boardID); }
void MainBoard::showBoard() { m_.boardView.showBoard(); }
void MainBoard::hideBoard() { m_.boardView.hideBoard(); }
void MainBoard::completeBoard() { m_.boardView.completeBoard(); }
void MainBoard::setBoardVisible(bool visible) { m_.boardView.setBoardVisible(visible); }
void MainBoard::setBoardInput(bool on) {
  // Blocks or allows taps on the menu bar's children; the board view itself is not touched here.
  if (m_.menu) m_.menu->setMouseChildren(on);
}
std::vector<std::string> MainBoard::startupTileKeys() const { return m_.boardView.startupTileKeys(); }
void MainBoard::countOwnedTiles() { m_.empire.countOwnedTiles(); }
void MainBoard::resetEvent() { m_.income.resetEvent(); }
MainBoard::NextEvent MainBoard::checkGlobalEvent() {
  const auto next = m_.income.checkGlobalEvent();
  // The first field, known, is true in each answer given here.
  return {true, next.hours, next.minutes};
}

void MainBoard::updateGlobalTimer() { m_.income.updateGlobalTimer(); }
void MainBoard::resumeScouting(double minutes) { m_.scouting.resumeScouting(minutes); }
void MainBoard::deactivateTraining() { m_.training.deactivateTraining(); }
std::string MainBoard::getNextTraining() const { return m_.training.getNextTraining(); }
void MainBoard::resumeClouds() { m_.empire.resumeClouds(); }
void MainBoard::pauseClouds() { m_.empire.pauseClouds(); }
void MainBoard::updateAlly(Tile& tile) {
  // Three cases end without a change: the tile belongs to another board, no board is built, or the
  // board has no view for the tile's ID.
  if (tile.BOARD_ID != m_.boardID) return;
  if (!m_.boardView.currentBoard) return;
  if (TileGraphics* view = m_.boardView.currentBoard->tileView(static_cast<int>(tile.ID))) view->updateAlly();
}
void MainBoard::navigateBackFromUser() { m_.back.navigateBackFromUser(); }
bool MainBoard::retakeSpinning() const { return m_.retake.retakeSpinning(); }
void MainBoard::stopMoveBoard(Event*) { m_.boardView.stopMoveBoard(); }
void MainBoard::showEmpireMouse(Event* event) { m_.empire.showEmpireMouse(event); }

void MainBoard::showDebug(Event*) {
  if (m_.debugBar) return;
  m_.debugBar = m_.popups.makeDebugBar();
}

void MainBoard::hideDebug(Event*) {
  if (!m_.debugBar) return;
  m_.stack.close("debugBar");
  // Must be cleared along with the close, since showDebug refuses to open while it is set.
  m_.debugBar = nullptr;
}

}  // namespace rf
