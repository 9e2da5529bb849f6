// The ally chooser of the tile panel and the stationing of a picked ally.
#include <algorithm>

#include "app/Main.h"
#include "app/MainSocial.h"
#include "engine/clips/ClipLibrary.h"
#include "model/Social/FriendObject.h"
#include "model/Tiles/Tile.h"
#include "screens/Social/UserItems.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/InvadeScreen.h"
#include "screens/Tiles/TileGraphics.h"

namespace rf {
namespace {

constexpr std::string_view kPanelName = "invadeScreen";
constexpr std::string_view kAlliesKind = "ALLIES";
constexpr std::string_view kNoAlly = "-1";

// Testing boardID is enough, as clearStation resets both ids together.
bool stationed(const FriendObject& ally) { return ally.boardID != -1; }

void clearStation(FriendObject& ally) {
  ally.boardID = -1;
  ally.tileID = -1;
}

}  // namespace

std::vector<std::shared_ptr<UserItemAlly>> MainSocial::getFriendItems(const std::string&) const {
  std::vector<std::shared_ptr<FriendObject>> allies;
  // Null entries are dropped here because the sort below reads both sides without a test.
  for (const auto& ally : m_.friendObjects) {
    if (ally) allies.push_back(ally);
  }
  // Free allies first; each group by name from the highest character code, then by XP.
  std::stable_sort(allies.begin(), allies.end(), [](const auto& a, const auto& b) {
    if (stationed(*a) != stationed(*b)) return !stationed(*a);
    // The order is reversed and goes by character code: "Zoe" comes before "Adam", and "adam"
    // before "Zoe". Of two free allies both named "Zoe", the one with 500 XP precedes the one with
    // 300.
    if (a->playerName != b->playerName) return a->playerName > b->playerName;
    return a->xp > b->xp;
  });
  std::vector<std::shared_ptr<UserItemAlly>> rows;
  for (const auto& ally : allies) {
    auto row = ClipLibrary::current()->makeAs<UserItemAlly>("UserItemAlly");
    if (!row) continue;
    row->init(ally);
    rows.push_back(row);
  }
  return rows;
}

void MainSocial::showAllies(Event*) {
  if (!m_.invadeScreen || !m_.invadeScreen->tile) return;
  m_.audio.playTapSound();
  const auto& onTile = m_.invadeScreen->tile->friendObject;
  const auto rows = getFriendItems(onTile ? onTile->playerGUID : std::string(kNoAlly));
  if (rows.empty()) {
    m_.popups.showFeedbackDialog("#allies", "#allies_text2");
    return;
  }
  const StripItems views(rows.begin(), rows.end());
  m_.cards.showCardListPopup(views, kAlliesKind, true);
}

// Works from the place recorded in the ally. The record is cleared at the end even if no tile
// there held this ally.
void MainSocial::unstation(FriendObject& ally) {
  if (!stationed(ally)) return;
  const auto board = static_cast<double>(ally.boardID);
  // An ally with board 2 and tile 14 is looked up as "tile14" in "board2_tiles".
  const std::string name = "tile" + std::to_string(ally.tileID);
  // Only the tile that holds this very ally is cleared.
  auto release = [&](Tile& tile) {
    if (!tile.friendObject || tile.friendObject->playerGUID != ally.playerGUID) return false;
    tile.friendObject = nullptr;
    return true;
  };
  if (board == m_.boardID) {
    // release stands before the test for a board view, so the tile is freed even when there is no
    // view to redraw.
    if (auto tile = m_.boardTiles.get(name).as<Tile>(); tile && release(*tile) && m_.boardView.currentBoard) {
      if (auto* view = m_.boardView.currentBoard->tileView(ally.tileID)) view->updateAlly();
    }
  } else {
    Value tiles = m_.save.get(keys::boardTiles(board));
    // The other board's map is put back only when a tile in it was freed, and reaches the device
    // with the next flush.
    if (auto tile = tiles.get(name).as<Tile>(); tile && release(*tile)) m_.save.set(keys::boardTiles(board), tiles);
  }
  clearStation(ally);
}

void MainSocial::stationAlly(const std::shared_ptr<FriendObject>& ally) {
  auto panel = m_.invadeScreen;
  if (!ally || !panel || !panel->tile || !m_.isShown(kPanelName)) return;
  Tile& tile = *panel->tile;
  auto sameAlly = [&](const std::shared_ptr<FriendObject>& f) { return f && f->playerGUID == ally->playerGUID; };
  if (tile.friendObject && tile.friendObject->playerGUID == ally->playerGUID) {
    // Picking the tile's own ally again withdraws it.
    tile.friendObject = nullptr;
    clearStation(*ally);
    // The list may hold another object for the same player, so entries are matched by GUID and
    // cleared too.
    for (auto& f : m_.friendObjects) {
      if (sameAlly(f)) clearStation(*f);
    }
  } else {
    if (tile.friendObject) {
      // A copy and not a reference, because unstation can clear the tile's ally while the loop
      // still compares against this GUID.
      const std::string previous = tile.friendObject->playerGUID;
      for (auto& f : m_.friendObjects) {
        if (f && f->playerGUID == previous) unstation(*f);
      }
      // unstation follows the ally's own record, which might name another place, so this tile is
      // emptied here in any case.
      tile.friendObject = nullptr;
    }
    // Must run while the ally still carries its old ids. Writing the new ones first would lose the
    // old place and leave the ally on two tiles.
    unstation(*ally);
    tile.friendObject = ally;
    ally->boardID = static_cast<std::int32_t>(m_.boardID);
    ally->tileID = static_cast<std::int32_t>(tile.ID);
    // The list takes over the object now on the tile, so that both share one record and a later
    // change shows in both.
    std::replace_if(m_.friendObjects.begin(), m_.friendObjects.end(), sameAlly, ally);
  }
  panel->tileUpdated = true;
  panel->tileGraphics.updateAlly();
  panel->updateIncome();
}

}  // namespace rf
