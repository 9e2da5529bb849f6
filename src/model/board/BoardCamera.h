#pragma once
// The arithmetic of looking at a board: where it starts, how far it zooms, how far it may be
// dragged at each scale and where it glides back to, where it stands when framing one tile, and
// whether a press and release count as a tap. A board position is the stage position of the
// board view's origin; units are stage units.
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

  // The drag bounds at a scale.
  static BoardBounds bounds(double scale);
};

}  // namespace rf
