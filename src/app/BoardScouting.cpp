/*
 * Keeps the scouting target in the save store as a board id, a tile id and an active flag, and
 * moves it on one tick at a time. Timer ticks and the catch-up after an absence share
 * scoutingTickIncrement, which ends the scouting at the full count. Views are reached only through
 * withTargetView, so a target on a board that isn't shown still gains points.
 */
#include "app/BoardScouting.h"

#include <algorithm>

#include "app/Main.h"
#include "engine/display/DisplayEvents.h"
#include "model/Tiles/Tile.h"
#include "model/board/BoardGenerator.h"
#include "model/rules/GAMERULES.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"

namespace rf {

bool BoardScouting::isScouting() const { return m_.save.text(keys::ScoutingActive) == keys::Yes; }

std::shared_ptr<Tile> BoardScouting::target() const {
  const double board = m_.save.get(keys::ScoutingBoardID).real(m_.boardID);
  const int id = static_cast<int>(m_.save.get(keys::ScoutingID).real(-1));
  // The shown board's map is the very map the views hold; the others are read from the store.
  const Value tiles = board == m_.boardID && !m_.isUser ? m_.boardTiles : m_.save.get(keys::boardTiles(board));
  return tiles.get(BoardGenerator::keyOf(id)).as<Tile>();
}

bool BoardScouting::targetIsShown() const {
  return !m_.isUser && m_.boardView.currentBoard && m_.save.get(keys::ScoutingBoardID).real() == m_.boardID;
}

void BoardScouting::withTargetView(void (*act)(TileGraphics&)) const {
  if (!targetIsShown()) return;
  const int id = static_cast<int>(m_.save.get(keys::ScoutingID).real(-1));
  if (TileGraphics* view = m_.boardView.currentBoard->tileView(id)) act(*view);
}

void BoardScouting::scoutTile(const Tile& tile) {
  // The old view must be ended before the keys change, because withTargetView finds it by the
  // stored ids.
  if (isScouting()) withTargetView([](TileGraphics& v) { v.endScouting(); });
  m_.save.set(keys::ScoutingID, tile.ID);
  m_.save.set(keys::ScoutingBoardID, m_.boardID);
  m_.save.set(keys::ScoutingActive, keys::Yes);
  m_.save.flush();
  m_.tiles.hideInvadeScreen();
  startScoutingTimer();
}

void BoardScouting::startScoutingTimer() {
  withTargetView([](TileGraphics& v) { v.startScouting(); });
  m_.scoutingTimer = std::make_unique<Timer>(kTickMs, static_cast<int>(GAMERULES::SCOUTING_DURATION));
  m_.scoutingTimer->on(events::Timer, this, "tick", [this](Event& e) { scoutingTickIncrement(&e); });
  m_.scoutingTimer->start();
}

void BoardScouting::scoutingTickIncrement(Event*) {
  if (m_.penaltyActive) return;
  auto tile = target();
  if (!tile) return;
  // A tile already known (one invaded meanwhile) never passes the full count.
  tile->scoutingPoints = std::min(tile->scoutingPoints + 1, GAMERULES::SCOUTING_DURATION);
  if (tile->scoutingPoints < GAMERULES::SCOUTING_DURATION) {
    withTargetView([](TileGraphics& v) { v.updateScoutingProgress(); });
    return;
  }
  deactivateScouting();
}

void BoardScouting::resumeScouting(double minutes) {
  const double points = std::min(minutes, GAMERULES::SCOUTING_DURATION);
  // The last point clears the active flag, which ends the loop: with 3 points missing and 5
  // minutes away, three ticks run and no timer starts.
  for (double i = 0; i < points && isScouting(); ++i) scoutingTickIncrement();
  if (isScouting()) startScoutingTimer();
}

void BoardScouting::deactivateScouting() {
  // Stopped but not destroyed, since this can run inside the timer's own tick handler.
  if (m_.scoutingTimer) m_.scoutingTimer->stop();
  withTargetView([](TileGraphics& v) { v.endScouting(); });
  m_.save.set(keys::ScoutingActive, keys::No);
  m_.save.flush();
}

}  // namespace rf
