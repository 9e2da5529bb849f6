/*
 * Lays the stored maps of the three boards onto small board views and sets the lock state of each.
 * EmpireScreen::init() passes the viewing flag and the player to Boards, binds the tiles board by
 * board, then counts the tiles of all boards to say how far a locked one is from opening. Taps
 * travel the other way: a Collection's mouse event is stopped in EmpireObjects, which sends a
 * bubbling one of its own.
 */
#include "screens/Empire/EmpireScreen.h"

#include <algorithm>

#include "engine/display/Bitmap.h"
#include "engine/text/TextField.h"
#include "model/Player.h"
#include "model/Tiles/Tile.h"
#include "model/board/BoardGenerator.h"
#include "model/board/BoardReach.h"
#include "model/board/BoardTiles.h"
#include "model/NumberText.h"
#include "core/Numbers.h"
#include "ui/lang/LangTool.h"
#include "model/rules/GAMERULES.h"
#include "screens/Empire/Captains.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/FoodItems.h"
#include "screens/Tiles/MobSetup.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/Bitmaps/EmpireBitmaps.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

std::string mapKey(std::uint32_t n) { return "board" + std::to_string(n) + "_tiles"; }

// What a small board shows of a tile: land the empire holds, and hazards known to the full.
bool shownOnOverview(const Tile& tile) {
  if (tile.isOwned) return true;
  // The comparison is exact: a hazard scouted only in part stays off the small board.
  return BoardReach::isHazard(tile) && tile.scoutingPoints == GAMERULES::SCOUTING_DURATION;
}

}  // namespace

EmpireObjects::EmpireObjects() : board(child<Collection>("board")), captains(child<Captains>("captains")) {
  popup::label(child<MovieClip>("lockPlate"), "textValue", "#locked");
  // The small board is a picture to tap, not a board to drag: its tap test alone counts.
  board.on(Collection::kMouse, this, "change", [this](Event& e) {
    // The view's own event ends here, so that what bubbles on comes from this object, where the
    // owner can read boardID.
    e.stopPropagation();
    dispatch(kChangeBoard, true);
  });
  setUnlocked(true);
}

void EmpireObjects::showMissing(double tiles) {
  auto& info = popup::field(child<MovieClip>("lockPlate"), "infoText");
  LangTool::translate("#locked_map", info, true);
  // At least 1 is shown; a shortfall of 0 or below would otherwise read as nothing missing or go
  // negative into an unsigned number.
  popup::fillField(info, numberText(toU32(std::max(tiles, 1.0))));
}

void EmpireObjects::setCurrent(bool current) { child("currentMark").setVisible(current); }

void EmpireObjects::setUnlocked(bool open) {
  unlocked = open;
  child("lockPlate").setVisible(!open);
  child("lockShade").setVisible(!open);
  child("lockIcon").setVisible(!open);
}

Boards::Boards() {
  for (std::uint32_t n = 1; n <= kBoards; ++n) {
    auto& small = board(n);
    small.boardID = n;
    small.board.layShores(static_cast<int>(n));
  }
}

EmpireObjects& Boards::board(std::uint32_t n) { return child<EmpireObjects>("board" + std::to_string(n)); }

void Boards::initTiles(std::uint32_t n, const Value& tiles) {
  if (tiles.get(BoardGenerator::keyOf(0)).absent()) return;
  // A board unlocked but never visited holds only its placeholder base.
  const int last = BoardGenerator::isComplete(tiles) || isUser ? Collection::kTiles : 1;
  Collection& view = board(n).board;
  for (int id = 0; id < last; ++id) {
    auto record = tiles.get(BoardGenerator::keyOf(id)).as<Tile>();
    TileGraphics* tileView = view.tileView(id);
    if (!record || !tileView || !shownOnOverview(*record)) continue;
    tileView->init(record, isUser, player);
    tileView->setEmpire();
    // At this size the guards' badge and the food markers would only be specks.
    tileView->mobSetup.setVisible(false);
    tileView->foodItems.setVisible(false);
  }
}

EmpireScreen::EmpireScreen() : boards(child<Boards>("boards")) {
  popup::label(child<MovieClip>("title"), "textValue", "#world_header");
}

void EmpireScreen::init(std::shared_ptr<Player> owner, const Value& maps, bool viewing) {
  // The screen may be made before its background has loaded.
  if (!background_ && EmpireBitmaps::has(kBackground)) {
    background_ = EmpireBitmaps::getBitmap(kBackground);
    if (background_) addChildAt(background_, 0);
  }
  auto& name = child<MovieClip>("nameText");
  name.setVisible(viewing);
  child("title").setVisible(!viewing);
  if (viewing && owner) name.child<TextField>("textValue").setText(owner->playerName);
  // Both are set before the loop, because initTiles() reads them while it binds the tiles.
  boards.isUser = viewing;
  boards.player = owner;
  for (std::uint32_t n = 1; n <= Boards::kBoards; ++n) {
    auto& small = boards.board(n);
    small.boardID = n;
    boards.initTiles(n, maps.get(mapKey(n)));
    small.captains.setVisible(!viewing);
    if (!viewing && owner) small.captains.init(n, *owner);
  }
  // For another player's empire, or without an owner, the lock looks stay as they were.
  if (viewing || !owner) return;
  double counted = 0;
  for (std::uint32_t n = 1; n <= Boards::kBoards; ++n) {
    counted += static_cast<double>(BoardTiles::fromBoard(maps.get(mapKey(n)), false).size());
  }
  const auto& open = owner->unlockedBoards;
  for (std::uint32_t n = 1; n <= Boards::kBoards; ++n) {
    const bool unlocked = std::find(open.begin(), open.end(), static_cast<double>(n)) != open.end();
    auto& small = boards.board(n);
    small.setUnlocked(unlocked);
    small.captains.setVisible(unlocked);
    // The targets start with board 2, so boards 2 and 3 use entries 0 and 1. Board 1 has no entry
    // and must be among the unlocked boards. With a target of 30 and 12 tiles counted, 18 is
    // passed on.
    if (!unlocked) small.showMissing(GAMERULES::BOARD_UNLOCK_TARGETS[n - 2] - counted);
  }
}

}  // namespace rf
