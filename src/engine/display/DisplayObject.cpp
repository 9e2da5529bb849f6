#include "engine/display/DisplayObject.h"

#include <cmath>

#include "engine/display/DisplayEvents.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"

namespace rf {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Exact values on the quarter turns, so a turned object lands on whole coordinates.
void sinCos(double degrees, double& s, double& c) {
  const double q = degrees / 90.0;
  if (q == std::floor(q)) {
    static constexpr double kSin[4] = {0, 1, 0, -1};
    const int k = ((static_cast<int>(q) % 4) + 4) % 4;
    s = kSin[k];
    c = kSin[(k + 1) % 4];
    return;
  }
  s = std::sin(degrees * kPi / 180.0);
  c = std::cos(degrees * kPi / 180.0);
}
// Sets a transform field; false when it already held the value.
bool assign(double& field, double value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

double normaliseDegrees(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  return r;
}

Point MouseEvent::local(const DisplayObject& object) const { return object.globalToLocal({stageX, stageY}); }

DisplayObject::~DisplayObject() {
  if (mask_) --mask_->maskUsers_;
}

// Marks up to the first ancestor already marked. A hidden object (one not used as a mask) stops
// the climb, since nothing it holds shows. Bounds count hidden children, so their cache is
// dropped all the way up, to the first ancestor that holds none.
void DisplayObject::invalidate() {
  markDirty();
  boundsChanged();
}

void DisplayObject::markDirty() {
  for (DisplayObject* o = this; o; o = o->parent_) {
    if (o != this && o->dirty_) break;
    o->dirty_ = true;
    if (!o->visible_ && o->maskUsers_ == 0) break;
  }
}

void DisplayObject::boundsChanged() {
  for (DisplayObject* o = this; o && o->boundsKnown_; o = o->parent_) o->boundsKnown_ = false;
}


// A move changes the box in the parent's units only: the object's own box stays known.
void DisplayObject::transformChanged() {
  matrixStale_ = true;
  markDirty();
  if (parent_) parent_->boundsChanged();
}

void DisplayObject::setX(double v) {
  if (assign(x_, v)) transformChanged();
}
void DisplayObject::setY(double v) {
  if (assign(y_, v)) transformChanged();
}
void DisplayObject::setScaleX(double v) {
  if (assign(scaleX_, v)) transformChanged();
}
void DisplayObject::setScaleY(double v) {
  if (assign(scaleY_, v)) transformChanged();
}
void DisplayObject::setRotation(double degrees) {
  if (assign(rotation_, normaliseDegrees(degrees))) transformChanged();
}

void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void DisplayObject::setScale(double v) {
  setScaleX(v);
  setScaleY(v);
}

void DisplayObject::setAlpha(double v) {
  if (alpha_ == v) return;
  alpha_ = v;
  invalidate();
}

void DisplayObject::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  dirty_ = true;
  if (parent_) parent_->invalidate();  // showing or hiding changes what the parent shows
}

void DisplayObject::setTint(Rgb color, double strength) {
  if (tintColor_ == color && tintStrength_ == strength) return;
  tintColor_ = color;
  tintStrength_ = strength;
  invalidate();
}

ColorTransform DisplayObject::ownColor() const {
  ColorTransform c;
  if (tintStrength_ != 0) c = ColorTransform::tint(tintColor_, tintStrength_) * c;
  c.alphaMul *= alpha_;
  return c;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  if (mask_ == mask) return;
  if (mask_) {
    --mask_->maskUsers_;
    mask_->invalidate();
  }
  mask_ = std::move(mask);
  if (mask_) {
    ++mask_->maskUsers_;
    mask_->invalidate();
  }
  invalidate();
}

void DisplayObject::updateMatrix() const {
  double s = 0, c = 1;
  sinCos(rotation_, s, c);
  matrix_ = {c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x_, y_};
  matrixStale_ = false;
}

Matrix DisplayObject::transform() const {
  if (matrixStale_) updateMatrix();
  return matrix_;
}

void DisplayObject::setTransform(const Matrix& m) {
  const double sx = std::hypot(m.a, m.b);
  const double sy = (m.determinant() < 0 ? -1 : 1) * std::hypot(m.c, m.d);
  setX(m.tx);
  setY(m.ty);
  setScaleX(sx);
  setScaleY(sy);
  setRotation(std::atan2(m.b, m.a) * 180.0 / kPi);
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = transform();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->transform() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

// Kept until something in the subtree changes (invalidate() drops it here and above), so a
// container of thousands is measured once, not at every read. Whenever an object's box is
// known, so are those of all it holds, which lets the climb stop at the first unknown one.
std::optional<Rect> DisplayObject::localBounds() const {
  if (boundsKnown_) return bounds_;
  bounds_ = measureBounds();
  boundsKnown_ = true;
  return bounds_;
}

std::optional<Rect> DisplayObject::measureBounds() const {
  std::optional<Rect> box = contentBounds();
  if (const auto* container = asContainer()) {
    for (const auto& child : container->children()) {
      if (child->isMask() && child.get() == mask_.get()) continue;
      if (auto b = child->localBounds()) {
        const Rect r = child->transform().mapRect(*b);
        box = box ? box->united(r) : r;
      }
    }
  }
  return box;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix m;  // own units to `space`'s
  if (space != this) {
    m = concatenatedMatrix();
    if (space) m = space->concatenatedMatrix().inverted() * m;
  }
  if (auto b = localBounds()) return m.mapRect(*b);
  const Point o = m.apply({0, 0});
  return {o.x, o.y, 0, 0};
}

double DisplayObject::width() const {
  auto b = localBounds();
  return b ? transform().mapRect(*b).width : 0;
}

double DisplayObject::height() const {
  auto b = localBounds();
  return b ? transform().mapRect(*b).height : 0;
}

void DisplayObject::setWidth(double w) {
  auto b = localBounds();
  if (!b || b->width == 0) return;
  setScaleX((scaleX_ < 0 ? -1 : 1) * w / b->width);
}

void DisplayObject::setHeight(double h) {
  auto b = localBounds();
  if (!b || b->height == 0) return;
  setScaleY((scaleY_ < 0 ? -1 : 1) * h / b->height);
}

bool DisplayObject::hitContent(Point local, bool) const {
  auto b = contentBounds();
  return b && b->contains(local);
}

bool DisplayObject::hitSubtree(Point local, bool shape) const {
  if (hitContent(local, shape)) return true;
  if (const auto* container = asContainer()) {
    for (const auto& child : container->children()) {
      if (child.get() == mask_.get()) continue;
      if (child->hitSubtree(child->transform().inverted().apply(local), shape)) return true;
    }
  }
  return false;
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
  if (!shapeFlag) {
    auto b = localBounds();
    return b && concatenatedMatrix().mapRect(*b).contains(x, y);
  }
  return hitSubtree(globalToLocal({x, y}), true);
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Stage* DisplayObject::stage() const { return const_cast<DisplayObject*>(root())->asStage(); }

std::shared_ptr<DisplayObject> DisplayObject::removeFromParent() {
  return parent_ ? parent_->removeChild(this) : nullptr;
}

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

}  // namespace rf
