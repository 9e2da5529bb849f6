#pragma once
// The base of everything on the display list: a transform (position, scale, rotation), alpha,
// visibility, a tint that reaches the whole subtree, an optional mask, bounds
// and hit tests. It is an EventDispatcher whose events bubble to the parent container, and a
// Lifetime, so listeners, tweens and timers tied to it end with it.
//
// Changes mark the object and its ancestors dirty; the stage reads that to know whether a frame
// needs drawing at all.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Events.h"
#include "core/Lifetime.h"
#include "engine/display/Geometry.h"

namespace rf {

class DisplayObjectContainer;
class Stage;
class RenderBuilder;

class DisplayObject : public EventDispatcher, public Lifetime {
 public:
  DisplayObject() = default;
  ~DisplayObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v);  // both axes
  // Degrees, read back in (-180, 180].
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  double alpha() const { return alpha_; }
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v);

  // Size in the parent's units, hidden children included. Setting one scales the object on that
  // axis (keeping the sign of its scale); objects with a box of their own (text, nine-slice)
  // resize the box instead.
  double width() const;
  double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  // Box of this object and all its descendants (visible or not) in `space`'s units; nullptr
  // means the object's own units.
  Rect getBounds(const DisplayObject* space) const;
  std::optional<Rect> localBounds() const;  // own units; none when there is nothing to measure

  // Between this object's units and the root's ("stage" units, also for a tree not on stage).
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  Matrix transform() const;            // own units to the parent's
  void setTransform(const Matrix& m);  // decomposed into position, scale and rotation
  Matrix concatenatedMatrix() const;   // own units to the root's

  // Whether a root-space point falls on the object: its box, or (shapeFlag) its painted shape,
  // pixel-exact for bitmaps. Visibility and being on stage do not matter.
  bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

  // Input: whether this object itself can be pressed. One that cannot lets presses through to
  // what lies beneath; its children follow their own switches (see mouseChildren).
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }

  // A tint of `strength` (0..1) towards `color` over this object and everything in it.
  void setTint(Rgb color, double strength);
  void clearTint() { setTint(0, 0); }
  Rgb tintColor() const { return tintColor_; }
  double tintStrength() const { return tintStrength_; }

  // Only what the mask paints shows of this object. The mask is not drawn itself; it may be a
  // child, a sibling or off the list (then it sits in this object's parent's units).
  void setMask(std::shared_ptr<DisplayObject> mask);
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  bool isMask() const { return maskUsers_ > 0; }

  DisplayObjectContainer* parent() const { return parent_; }
  const DisplayObject* root() const;
  Stage* stage() const;  // the stage when on it, else nullptr
  bool onStage() const { return stage() != nullptr; }
  // Takes this object out of its parent; returns the owning pointer so it can live on.
  std::shared_ptr<DisplayObject> removeFromParent();

  EventDispatcher* eventParent() const override;

  // For the engine: what this object paints itself, beside its children.
  virtual std::optional<Rect> contentBounds() const { return std::nullopt; }
  // Whether its content paints every point of contentBounds() at full alpha, hiding what lies
  // under it.
  virtual bool opaqueContent() const { return false; }
  virtual bool hitContent(Point local, bool shape) const;
  virtual void renderContent(RenderBuilder&, const Matrix&, const ColorTransform&) const {}
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
  virtual Stage* asStage() { return nullptr; }
  bool hitSubtree(Point local, bool shape) const;

  // Dirty tracking, read and cleared by the stage when it builds a frame. Subclasses call
  // invalidate() whenever what they paint or the box they paint in changes; it also drops the
  // bounds kept for this object and its ancestors.
  bool dirty() const { return dirty_; }
  void clearDirty() { dirty_ = false; }
  void invalidate();
  // This object's own colour: its tint, then its alpha.
  ColorTransform ownColor() const;

 private:
  friend class DisplayObjectContainer;
  void updateMatrix() const;
  void transformChanged();
  void markDirty();
  void boundsChanged();
  std::optional<Rect> measureBounds() const;

  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool dirty_ = true;
  mutable bool matrixStale_ = false;
  mutable Matrix matrix_;
  mutable bool boundsKnown_ = false;
  mutable std::optional<Rect> bounds_;
  Rgb tintColor_ = 0;
  double tintStrength_ = 0;
  std::shared_ptr<DisplayObject> mask_;
  int maskUsers_ = 0;
  DisplayObjectContainer* parent_ = nullptr;
};

// Degrees into (-180, 180].
double normaliseDegrees(double degrees);

}  // namespace rf
