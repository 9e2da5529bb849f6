#pragma once
// Turns a display tree into a RenderList: walks visible objects in painting order, composes
// transforms and colours, opens and closes masks, and drops what falls outside the viewport or
// under an opaque picture or fill over all of it (a full screen over the board). The list's
// vectors keep their capacity, so a steady frame allocates nothing.
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Graphics.h"
#include "engine/display/Image.h"
#include "engine/render/RenderList.h"

namespace rf {

class RenderBuilder {
 public:
  explicit RenderBuilder(RenderList& list) : list_(list) {}

  // Pixels per stage unit of the target, for text.
  void setContentScale(double scale) { contentScale_ = scale; }
  double contentScale() const { return contentScale_; }

  // Clears the list and draws `root` with `base` mapping root units to target units. Dirty
  // marks of what is drawn are cleared.
  void build(const DisplayObject& root, const Rect& viewport, const Matrix& base = {});
  // Draws one object (and its subtree) under a parent transform and colour.
  void draw(const DisplayObject& object, const Matrix& parent, const ColorTransform& parentColor);

  // For display objects painting their content.
  void quad(const Image& image, const Matrix& m, const Rect& dst, const Rect& src, const ColorTransform& c,
            bool smooth);
  void triangles(const std::vector<ShapeVertex>& local, const Matrix& m, const ColorTransform& c);

  RenderList& list() { return list_; }

  // Whether a change of `object` may show in the next frame built: it is on the stage, neither
  // it nor an ancestor is hidden, and the last frame did not draw it under an opaque cover.
  bool mayShow(const DisplayObject& object) const;

 private:
  void drawMask(const DisplayObject& object, const Matrix& parent);
  bool covers(const DisplayObject& object, const Matrix& m, const ColorTransform& c) const;
  void cover(const DisplayObject& object);
  void dropHidden();

  RenderList& list_;
  Matrix rootToTarget_;
  double contentScale_ = 1;
  const DisplayObject* root_ = nullptr;
  int openMasks_ = 0;
  // What the last cover hid: the objects drawn before it beside it and beside its ancestors.
  struct Covered {
    const DisplayObject* object;
    std::weak_ptr<const void> life;  // an object made later at the same address is not covered
  };
  std::vector<Covered> covered_;
};

}  // namespace rf
