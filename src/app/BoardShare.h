#pragma once
// The board's share of the document class: building the board view of the current board (and
// making its tile records at the first visit), binding the records to their views, reachability
// and borders, showing and hiding the board, pinch zoom and drag within bounds, turning a tap on
// a tile into its action, and framing a tile while its panel is open.
#include <memory>
#include <vector>

#include "core/Lifetime.h"
#include "core/Value.h"

namespace rf {

class Main;
class Tile;
class TileGraphics;
class Collection;
struct Event;

class BoardShare : public Lifetime {
 public:
  explicit BoardShare(Main& main) : m_(main) {}

  std::shared_ptr<Collection> currentBoard;
  double boardZoomOld = 1;
  double xMove = 0;
  double yMove = 0;

  void initBoard(double boardID, bool init = true);
  void showBoard();
  void hideBoard();
  void setBoardVisible(bool visible);
  // The end of the start-up image chain: the views are bound and the borders drawn.
  void completeBoard();

  void loadTiles(double boardID);
  void initTiles();
  void loadConnections();
  bool isTileConnected(const TileGraphics& view, bool remote = false) const;
  void updateConnectedTile(TileGraphics& view) const;
  void updateConnectedTiles() const;
  void checkBorderTiles() const;
  // The shown board's view of the tile redraws, or takes the record again.
  void redrawTile(const Tile& tile) const;
  void rebindTile(const std::shared_ptr<Tile>& tile) const;

  // The tiles of one board's stored map, or of all three in order (Part of the empire's count).
  std::vector<std::shared_ptr<Tile>> getAllTilesFromBoard(double boardID, bool includeAll) const;
  std::vector<std::shared_ptr<Tile>> getAllTiles(bool includeAll) const;
  // The picture keys of the shown board's base, owned and scouted tiles.
  std::vector<std::string> startupTileKeys() const;

  void customMouse(Event& e);
  void zoomToTile(const std::shared_ptr<Tile>& tile, bool retake = false, bool tutorial = false);
  void resetBoardZoom(bool fast, const std::shared_ptr<Tile>& tile);
  void onZoom(Event& e);
  void startMoveBoard(Event& e);
  void draggingBoard(Event& e);
  void stopMoveBoard();
  void checkBoardPos(bool fast);

 private:
  void listenToGestures();
  void stopListeningToGestures();
  TileGraphics* viewOf(int id) const;
  Tile* recordOf(int id) const;

  Main& m_;
  bool dragging_ = false;
};

}  // namespace rf
