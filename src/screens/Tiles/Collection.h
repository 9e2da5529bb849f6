#pragma once
// The board view: the sea, the shores and the 93 tile views of a world board (one design serves
// all three boards), and while a board is being made, its marker clip. The board takes every
// press itself and tells a tap from a drag or a pinch: a tap sends the bubbling "MOUSE".
#include <memory>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "model/board/BoardCamera.h"
#include "model/board/BoardMarkers.h"

namespace rf {

class TileGraphics;
class BoardSea;

class Collection : public MovieClip {
 public:
  static constexpr const char* kMouse = "MOUSE";
  static constexpr const char* kMarkerClip = "tileContent";
  static constexpr double kContentX = -1170;
  static constexpr double kContentY = -658;
  static constexpr int kTiles = 93;

  Collection();

  // Lays the sea and shores of board 1, 2 or 3 and adds its marker clip.
  void init(int board);
  void removeObjects();
  // One shore picture of the board's season under every tile view.
  void layShores(int board);

  // The view of tile `id`, or null when the design has none.
  TileGraphics* tileView(int id) const;
  std::vector<int> viewIds() const;
  // The marker clip's markers as they lie over the tile views, in the clip's order.
  std::vector<PlacedMarker> markers() const;
  // The tile view whose shape lies under a stage point, searching from the topmost down.
  TileGraphics* tileAt(double stageX, double stageY) const;

  // The shown board draws only the tiles and shores that lie on the stage or near it: checked
  // each frame while it is on the stage, so that a drag over a board of 93 owned tiles stays
  // cheap. The small boards of the overview show all of theirs.
  void setCulling(bool enabled);

  // Where the last tap was released, on the stage.
  double tapX = 0;
  double tapY = 0;

 private:
  void onPress(Event& e);
  void onRelease(Event& e);
  void listenForFrames(bool listen);
  void cull();
  void showAll();

  std::vector<TileGraphics*> views_;
  bool pressed_ = false;
  bool culling_ = false;
  BoardCamera::Press press_;
};

}  // namespace rf
