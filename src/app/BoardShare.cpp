/*
 * Builds the shown board and handles its taps, drags, pinches and camera moves. initBoard makes a
 * new Collection, loads the tile records and binds them to the views; connections have to be
 * loaded before covers and borders are worked out from them. A tap leads through customMouse to
 * zoomToTile, which locks the board and drops the gesture listeners until resetBoardZoom's tween
 * restores both. With m_.isUser set, the records come from m_.online instead of the save store,
 * and taps and connections are left out.
 */
#include "app/BoardShare.h"

#include "app/Main.h"
#include "core/Log.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "engine/time/Tweens.h"
#include "model/Player.h"
#include "model/Tiles/Tile.h"
#include "model/Tiles/TileConnections.h"
#include "model/board/BoardCamera.h"
#include "model/board/BoardGenerator.h"
#include "model/board/BoardReach.h"
#include "model/board/BoardTiles.h"
#include "model/rules/GAMERULES.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/MenuItems/Menu.h"

namespace rf {

namespace {

// Listeners are removed by these names, so the gestures can be dropped during a zoom and the drag
// listeners after a drag while the tap listener stays.
constexpr const char* kGesture = "boardGesture";
constexpr const char* kDrag = "boardDrag";
constexpr const char* kTap = "boardTap";

}  // namespace

TileGraphics* BoardShare::viewOf(int id) const { return currentBoard ? currentBoard->tileView(id) : nullptr; }

// The pointer is borrowed from the view, which shares ownership of the record. It is null without
// a board, without a view for the id, or before a record is bound.
Tile* BoardShare::recordOf(int id) const {
  TileGraphics* view = viewOf(id);
  return view ? view->tile.get() : nullptr;
}

void BoardShare::initBoard(double boardID, bool init) {
  if (currentBoard) {
    // Ends a drag while the board is still on the stage, since stopMoveBoard reaches the stage's
    // listeners through the board.
    stopMoveBoard();
    if (currentBoard->parent() == &m_) m_.removeChild(currentBoard.get());
    currentBoard = nullptr;
  }
  currentBoard = ClipLibrary::current()->makeAs<Collection>("Collection");
  currentBoard->setName("board");
  currentBoard->setCulling(true);
  if (!m_.isUser) {
    if (m_.menu) m_.menu->setVisible(true);
    if (auto* close = m_.getChildByName("closeBtn")) close->setVisible(false);
    currentBoard->on(Collection::kMouse, this, kTap, [this](Event& e) { customMouse(e); });
    for (const auto& tribe : GAMERULES::MOB_TYPES) {
      const std::string key = std::to_string(static_cast<int>(m_.boardID)) + "_" + tribe;
      // try_emplace leaves a count that is already there, so building the board again doesn't
      // reset it.
      m_.player->captainsDefeated.try_emplace(key, 0);
    }
  } else {
    if (m_.menu) m_.menu->setVisible(false);
    if (auto* close = m_.getChildByName("closeBtn")) close->setVisible(true);
  }
  listenToGestures();
  currentBoard->setPosition(BoardCamera::boardStartX, BoardCamera::boardStartY);
  currentBoard->setScale(BoardCamera::startScale);
  currentBoard->init(static_cast<int>(boardID));
  loadTiles(boardID);
  // Until the tile bitmaps are loaded the views stay unbound here; completeBoard does the same
  // binding later.
  if (init && m_.startup.tileBitmapsLoaded) {
    initTiles();
    if (!m_.isUser) {
      Tile* base = recordOf(0);
      // Tile 0 stands for the whole board: once its list is filled, the connections are not loaded
      // again.
      if (base && base->connectedTiles.empty()) loadConnections();
      updateConnectedTiles();
      m_.board.updateTextBoxes();
    }
  }
  m_.empire.attachClouds(*currentBoard);
}

void BoardShare::listenToGestures() {
  currentBoard->on(events::Pinch, this, kGesture, [this](Event& e) { onZoom(e); });
  currentBoard->on(events::MouseDown, this, kGesture, [this](Event& e) { startMoveBoard(e); });
  currentBoard->on(events::MouseUp, this, kGesture, [this](Event&) { stopMoveBoard(); });
}

void BoardShare::stopListeningToGestures() {
  for (auto type : {events::Pinch, events::MouseDown, events::MouseUp}) currentBoard->off(type, this, kGesture);
}

void BoardShare::loadTiles(double boardID) {
  const std::string key = keys::boardTiles(boardID);
  if (!m_.isUser) {
    // A board is generated only when the stored map isn't complete, so a complete one keeps the
    // player's progress.
    if (!BoardGenerator::isComplete(m_.save.get(key))) {
      m_.save.set(key, BoardGenerator::generate(boardID, currentBoard->viewIds(), currentBoard->markers()));
    }
    m_.boardTiles = m_.save.get(key);
  }
  if (m_.isUser) m_.boardTiles = m_.online.targetPlayerTiles.get(key);
  currentBoard->removeObjects();
}

void BoardShare::initTiles() {
  if (!currentBoard) return;
  for (int id = 0; id < Collection::kTiles; ++id) {
    auto record = m_.boardTiles.get(BoardGenerator::keyOf(id)).as<Tile>();
    TileGraphics* view = viewOf(id);
    if (record && view) view->init(record, m_.isUser, m_.player);
  }
}

void BoardShare::completeBoard() {
  if (!currentBoard || m_.isUser) return;
  initTiles();
  Tile* base = recordOf(0);
  if (base && base->connectedTiles.empty()) loadConnections();
  updateConnectedTiles();
  checkBorderTiles();
  m_.board.updateTextBoxes();
}

void BoardShare::loadConnections() {
  for (int id = 0; id < Collection::kTiles; ++id) {
    if (Tile* tile = recordOf(id)) TileConnections::initConnections(*tile);
  }
}

// Without a record the answer is false. By default this asks whether the tile can be reached; with
// remote it asks only whether it borders known land, which customMouse uses to explain why a tap
// does nothing more.
bool BoardShare::isTileConnected(const TileGraphics& view, bool remote) const {
  if (!view.tile) return false;
  const BoardReach::TileOf tileOf = [this](int id) { return recordOf(id); };
  return remote ? BoardReach::bordersKnownLand(*view.tile, tileOf) : BoardReach::isReachable(*view.tile, tileOf);
}

void BoardShare::updateConnectedTile(TileGraphics& view) const {
  view.cover.gotoAndStop(isTileConnected(view) ? "enabled" : "disabled");
}

void BoardShare::updateConnectedTiles() const {
  const BoardReach::TileOf tileOf = [this](int id) { return recordOf(id); };
  const BoardReach::PositionOf positionOf = [this](int id) {
    const TileGraphics* v = viewOf(id);
    return v ? BoardPoint{v->x(), v->y()} : BoardPoint{};
  };
  for (int id = 0; id < Collection::kTiles; ++id) {
    TileGraphics* view = viewOf(id);
    if (!view) continue;
    updateConnectedTile(*view);
    // Border pieces are set on owned tiles alone; on the others they stay as they were.
    if (!view->tile || !view->tile->isOwned) continue;
    const auto pieces = BoardReach::borderPieces(*view->tile, tileOf, positionOf);
    for (int k = 0; k < TileGraphics::kBorders; ++k) view->border(k).setVisible(pieces[static_cast<std::size_t>(k)]);
  }
}

void BoardShare::checkBorderTiles() const {
  const BoardReach::TileOf tileOf = [this](int id) { return recordOf(id); };
  for (int id = 0; id < Collection::kTiles; ++id) {
    if (Tile* tile = recordOf(id)) tile->numBorders = BoardReach::hostileBorders(*tile, tileOf);
  }
}

void BoardShare::redrawTile(const Tile& tile) const {
  // Tile ids repeat from board to board, so without the board check a change to tile 5 elsewhere
  // would redraw tile 5 here.
  if (tile.BOARD_ID != m_.boardID || m_.isUser) return;
  if (TileGraphics* view = viewOf(static_cast<int>(tile.ID))) view->updateGraphics();
}

// Unlike redrawTile, this binds the view to the given record, for when the record object itself
// has been replaced.
void BoardShare::rebindTile(const std::shared_ptr<Tile>& tile) const {
  if (!tile || tile->BOARD_ID != m_.boardID || m_.isUser) return;
  if (TileGraphics* view = viewOf(static_cast<int>(tile->ID))) view->init(tile, false, m_.player);
}

std::vector<std::shared_ptr<Tile>> BoardShare::getAllTilesFromBoard(double boardID, bool includeAll) const {
  return BoardTiles::fromBoard(m_.save.get(keys::boardTiles(boardID)), includeAll);
}

std::vector<std::shared_ptr<Tile>> BoardShare::getAllTiles(bool includeAll) const {
  std::vector<std::shared_ptr<Tile>> all;
  for (std::uint32_t b = 1; b <= GAMERULES::NUM_BOARDS; ++b) {
    auto tiles = getAllTilesFromBoard(b, includeAll);
    all.insert(all.end(), tiles.begin(), tiles.end());
  }
  return all;
}

// Tiles that share a bitmap repeat its key; the list is not made unique.
std::vector<std::string> BoardShare::startupTileKeys() const {
  std::vector<std::string> keys;
  for (const auto& tile : getAllTilesFromBoard(m_.boardID, true)) keys.push_back(tile->getBitmapString());
  return keys;
}

void BoardShare::showBoard() {
  m_.levels.checkLevelUpDelay();
  if (!currentBoard || currentBoard->parent() == &m_) return;
  // Index 0 puts the board behind everything else, and the menu goes directly above it.
  m_.addChildAt(currentBoard, 0);
  if (m_.menu) m_.addChildAt(m_.menu, 1);
  m_.stack.updateBg();
}

void BoardShare::hideBoard() {
  if (!currentBoard || currentBoard->parent() != &m_) return;
  // As in initBoard, the drag has to end before the board leaves the stage.
  stopMoveBoard();
  m_.removeChild(currentBoard.get());
  if (m_.menu && m_.menu->parent() == &m_) m_.removeChild(m_.menu.get());
}

void BoardShare::setBoardVisible(bool visible) {
  if (currentBoard) currentBoard->setVisible(visible);
}

void BoardShare::customMouse(Event&) {
  if (!currentBoard || !m_.stack.isBoardActive()) return;
  TileGraphics* view = currentBoard->tileAt(currentBoard->tapX, currentBoard->tapY);
  if (!view || !view->tile) return;
  const Tile& tile = *view->tile;
  // A lost tile is still owned, so it must be tested first or it would open the invade screen
  // instead of the retake screen. Tiles that fit no case are ignored.
  if (tile.isOwned && tile.lost) {
    zoomToTile(view->tile, true);
  } else if (tile.isOwned || isTileConnected(*view)) {
    if (BoardReach::isHazard(tile) && BoardReach::isFullyScouted(tile)) {
      m_.popups.showFeedbackDialog("#hazard", "#hazard_text2");
    } else {
      zoomToTile(view->tile);
    }
  } else if (isTileConnected(*view, true)) {
    m_.popups.showFeedbackDialog("#expand", "#expand_text");
  }
}

void BoardShare::zoomToTile(const std::shared_ptr<Tile>& tile, bool retake, bool tutorial) {
  TileGraphics* view = viewOf(static_cast<int>(tile->ID));
  TileGraphics* base = viewOf(0);
  if (!view || !base) return;
  // Locking comes after the null checks, so a missing view can't leave the board locked with no
  // tween to follow.
  m_.stack.lockBoard();
  stopMoveBoard();
  stopListeningToGestures();
  view->zoom();
  // Saved for resetBoardZoom, because the tween below brings the scale to 1.
  boardZoomOld = currentBoard->scaleX();
  const BoardPoint target = BoardCamera::frameTile({view->x(), view->y()}, {base->x(), base->y()});
  // The callback holds its own shared_ptr, which keeps the record alive until the screen opens.
  Tweens::current()->to(*currentBoard, BoardCamera::zoomToTileSeconds,
                        {.x = target.x, .y = target.y, .scale = 1, .owner = this,
                         .onComplete = [this, tile, retake, tutorial] {
                           if (retake) {
                             m_.retake.showRetakeScreen(tile);
                           } else {
                             m_.tiles.showInvadeScreen(tile, tutorial);
                           }
                         }});
}

void BoardShare::resetBoardZoom(bool fast, const std::shared_ptr<Tile>& tile) {
  TileGraphics* view = viewOf(static_cast<int>(tile->ID));
  TileGraphics* base = viewOf(0);
  if (!view || !base) return;
  view->zoomOut();
  const BoardPoint target =
      BoardCamera::returnFromTile({view->x(), view->y()}, {base->x(), base->y()}, boardZoomOld);
  // The fast case still goes through a tween, of zero length, so that onComplete restores the
  // gestures and unlocks the board in both cases.
  Tweens::current()->to(*currentBoard, fast ? 0 : BoardCamera::zoomBackSeconds,
                        {.x = target.x, .y = target.y, .scale = boardZoomOld, .owner = this,
                         .onComplete = [this] {
                           listenToGestures();
                           m_.stack.unlockBoard();
                         }});
}

void BoardShare::onZoom(Event& e) {
  const auto* pinch = dynamic_cast<PinchEvent*>(&e);
  if (!pinch || !currentBoard || pinch->phase != PinchPhase::Update) return;
  // A drag going on would move the board by the offset taken before the zoom, so the pinch ends
  // it.
  stopMoveBoard();
  const double from = currentBoard->scaleX();
  const double to = BoardCamera::pinchScale(from, pinch->scale);
  const BoardPoint at = BoardCamera::zoomAbout({currentBoard->x(), currentBoard->y()}, from, to,
                                               {pinch->stageX, pinch->stageY});
  currentBoard->setScale(to);
  currentBoard->setPosition(at.x, at.y);
  // Bounds are checked here only when zooming out.
  if (pinch->scale < 1) checkBoardPos(true);
}

void BoardShare::startMoveBoard(Event& e) {
  const auto* m = dynamic_cast<MouseEvent*>(&e);
  Stage* stage = currentBoard ? currentBoard->stage() : nullptr;
  if (!m || !stage) return;
  // The offset keeps the grabbed point under the pointer: with the board at 600 and the pointer at
  // 500 it is 100, so a move to 520 puts the board at 620.
  xMove = currentBoard->x() - m->stageX;
  yMove = currentBoard->y() - m->stageY;
  dragging_ = true;
  stage->on(events::MouseMove, this, kDrag, [this](Event& moved) { draggingBoard(moved); });
  // The stage listens too, so that a release outside the board also ends the drag.
  stage->on(events::MouseUp, this, kDrag, [this](Event&) { stopMoveBoard(); });
}

void BoardShare::draggingBoard(Event& e) {
  const auto* m = dynamic_cast<MouseEvent*>(&e);
  if (!m || !dragging_ || !currentBoard) return;
  currentBoard->setPosition(m->stageX + xMove, m->stageY + yMove);
  checkBoardPos(false);
}

void BoardShare::stopMoveBoard() {
  // Several paths call this, some with no drag going on, and the flag makes those calls harmless.
  if (!dragging_) return;
  dragging_ = false;
  if (Stage* stage = currentBoard ? currentBoard->stage() : nullptr) {
    stage->off(events::MouseMove, this, kDrag);
    stage->off(events::MouseUp, this, kDrag);
  }
}

void BoardShare::checkBoardPos(bool fast) {
  if (!currentBoard) return;
  const auto glide = BoardCamera::checkBounds({currentBoard->x(), currentBoard->y()}, currentBoard->scaleX());
  if (!glide.any()) return;
  // The drag ends first, or the next pointer move would pull against the glide.
  stopMoveBoard();
  TweenVars vars{.owner = this};
  // Only an axis that is out of bounds gets a target; the other is left out of the tween.
  if (glide.x) vars.x = glide.target.x;
  if (glide.y) vars.y = glide.target.y;
  Tweens::current()->to(*currentBoard, fast ? BoardCamera::glideSecondsFast : BoardCamera::glideSeconds, vars);
}

}  // namespace rf
