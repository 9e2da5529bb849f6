#pragma once
// The arithmetic of looking at a board: where it starts, how far it zooms, how far it may be
// dragged at each scale and where it glides back to, where it stands while framing one tile and
// on the way back, and whether a press and release count as a tap. A board position is the stage
// position of the board view's origin; units are stage units.
namespace rf {

struct BoardPoint {
  double x = 0;
  double y = 0;
};

struct BoardBounds {
  double minX = 0;
  double maxX = 0;
  double minY = 0;
  double maxY = 0;
};

class BoardCamera {
 public:
  static constexpr double boardStartX = 642.7;
  static constexpr double boardStartY = 363;
  static constexpr double startScale = 0.68;
  static constexpr double minZoomScale = 0.4;
  static constexpr double maxZoomScale = 2;
  // How far the drag bounds widen per unit of scale above 1.
  static constexpr double scaleXratio = 2520;
  static constexpr double scaleYratio = 2160;
  // Beyond a bound the board glides back this far inside it.
  static constexpr double glideInside = 60;
  static constexpr double glideSeconds = 0.25;
  static constexpr double glideSecondsFast = 0.12;
  static constexpr double zoomToTileSeconds = 0.4;
  static constexpr double zoomBackSeconds = 0.3;
  // A press and release are a tap while neither the board nor the pointer moved further.
  static constexpr double tapBoardSlack = 12 * 0.66;
  static constexpr double tapPointerSlack = 40 * 0.66;

  // The drag bounds at a scale.
  static BoardBounds bounds(double scale);
  // The scale after one pinch step by factor f, held within the zoom limits.
  static double pinchScale(double scale, double f);
  // The board position that keeps the board point under the stage point `focus` while the scale
  // changes from `from` to `to` (the board zooms about the fingers).
  static BoardPoint zoomAbout(BoardPoint position, double from, double to, BoardPoint focus);

  struct Glide {
    bool x = false;  // x is beyond a bound and glides to target.x
    bool y = false;
    BoardPoint target;
    bool any() const { return x || y; }
  };
  // Each coordinate on its own: beyond a bound it glides back to 60 units inside.
  static Glide checkBounds(BoardPoint position, double scale);

  // Scale 1, the tile where tile 0 stands when the board is at its start: `tile` and `base` are
  // the positions of the tile's view and of tile 0's view on the board.
  static BoardPoint frameTile(BoardPoint tile, BoardPoint base);
  // Back at `scale`, centred on the tile, held within a fixed clamp.
  static BoardPoint returnFromTile(BoardPoint tile, BoardPoint base, double scale);

  struct Press {
    BoardPoint board;
    double scale = 1;
    BoardPoint pointer;
  };
  static bool isTap(const Press& press, BoardPoint board, double scale, BoardPoint pointer);
};

}  // namespace rf
