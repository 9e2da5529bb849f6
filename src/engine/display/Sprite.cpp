#include "engine/display/Sprite.h"

#include "engine/render/RenderBuilder.h"

namespace rf {

namespace {
// Vector shapes take presses on what they paint, whether the test is by box or by shape.
bool hitGraphics(const Graphics& g, Point local) { return g.hit(local); }
}  // namespace

bool Sprite::hitContent(Point local, bool) const { return hitGraphics(graphics_, local); }
bool Shape::hitContent(Point local, bool) const { return hitGraphics(graphics_, local); }

void Sprite::renderContent(RenderBuilder& out, const Matrix& m, const ColorTransform& c) const {
  if (!graphics_.empty()) out.triangles(graphics_.triangles(), m, c);
}

void Shape::renderContent(RenderBuilder& out, const Matrix& m, const ColorTransform& c) const {
  if (!graphics_.empty()) out.triangles(graphics_.triangles(), m, c);
}

}  // namespace rf
