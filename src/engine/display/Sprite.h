/*
 * Ties a Graphics to a display object, so that one drawing supplies the object's bounds, its hit
 * area and what it paints. Each owner hands its Graphics a callback that invalidates the owner.
 */
#pragma once
// A container that also paints vector graphics of its own, under its children.
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Graphics.h"

namespace rf {

class Sprite : public DisplayObjectContainer {
 public:
  // The callback holds a bare this, so it is valid only while the sprite lives at this address.
  Sprite() : graphics_([this] { invalidate(); }) {}
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  std::optional<Rect> contentBounds() const override { return graphics_.bounds(); }
  bool hitContent(Point local, bool shape) const override;
  void renderContent(RenderBuilder& out, const Matrix& m, const ColorTransform& c) const override;

 private:
  Graphics graphics_;
};

// Vector graphics with no children.
class Shape : public DisplayObject {
 public:
  // As in Sprite, the callback is bound to this object's address.
  Shape() : graphics_([this] { invalidate(); }) {}
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  std::optional<Rect> contentBounds() const override { return graphics_.bounds(); }
  bool hitContent(Point local, bool shape) const override;
  void renderContent(RenderBuilder& out, const Matrix& m, const ColorTransform& c) const override;

 private:
  Graphics graphics_;
};

}  // namespace rf
