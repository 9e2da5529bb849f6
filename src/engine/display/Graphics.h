#pragma once
// Vector drawing for sprites and shapes: solid fills (even-odd) and strokes made of lines and
// quadratic curves, with rectangle, rounded rectangle, circle and ellipse helpers. Curves are
// flattened and fills cut into triangles once per change; the triangles are kept for each frame.
// A drawing can be shared: the hundreds of copies of a designed shape hold one outline and one
// set of triangles, and the first change to a copy gives it its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Geometry.h"

namespace rf {

struct ShapeVertex {
  float x, y;        // local units
  float r, g, b, a;  // straight colour
};

class Graphics {
 public:
  explicit Graphics(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}

  void clear();
  void beginFill(Rgb color, double alpha = 1);
  void endFill();
  // A thickness of 0 or below, or NaN, draws no lines.
  void lineStyle(double thickness, Rgb color = 0, double alpha = 1);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void drawRect(double x, double y, double w, double h);
  // Corner ellipse of ellipseW x ellipseH (ellipseH defaults to ellipseW).
  void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double w, double h);

  // Shows the other's drawing, shared until either changes.
  void shareFrom(const Graphics& other);

  bool empty() const { return d_->pieces.empty(); }
  std::optional<Rect> bounds() const;
  bool hit(Point local) const;  // on a fill or within a stroke
  const std::vector<ShapeVertex>& triangles() const;

 private:
  using Contour = std::vector<Point>;
  struct Piece {
    bool stroke;
    double thickness;
    Rgb color;
    double alpha;
    std::vector<Contour> contours;
  };

  struct Data {
    std::vector<Piece> pieces;
    int fill = -1;                              // index of the open fill
    int stroke = -1;                            // index of the current line style
    bool fillOpen = false, strokeOpen = false;  // whether a contour is being extended
    Point cursor;
    bool stale = true;
    std::vector<ShapeVertex> triangles;
    bool boundsKnown = false;
    std::optional<Rect> bounds;
  };

  Data& own();  // the drawing, first copied when it is shared
  void changed();
  void moveCursor(Point p);
  void extend(Point p);
  void addClosed(const Contour& c);
  void tessellate() const;

  std::shared_ptr<Data> d_ = std::make_shared<Data>();
  std::function<void()> onChange_;
};

}  // namespace rf
