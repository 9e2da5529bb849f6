#include "engine/render/RenderBuilder.h"

#include <algorithm>

#include "engine/display/DisplayObjectContainer.h"

namespace rf {

namespace {
RenderCommand marker(RenderOp op, std::uint32_t first = 0) {
  RenderCommand c;
  c.op = op;
  c.first = first;
  return c;
}

// Whether a fill paints every pixel of the viewport fully opaque. The triangles of one drawing
// may overlap, so their areas prove nothing; a fill covers the viewport when one of its slabs (a
// pair of triangles on a diagonal, as a rectangle is cut) is an upright opaque rectangle over it.
bool coversViewport(const RenderList& list, const RenderCommand& c) {
  if (c.op != RenderOp::Triangles) return false;
  const Rect& view = list.viewport;
  for (std::uint32_t i = 0; i + 6 <= c.count; i += 3) {
    const Vertex* v = &list.vertices[c.first + i];
    const Vertex &p0 = v[0], &p1 = v[1], &p2 = v[2], &p3 = v[5];
    const bool pair = v[3].x == p0.x && v[3].y == p0.y && v[4].x == p2.x && v[4].y == p2.y;
    if (!pair || p0.a < 1 || p1.a < 1 || p2.a < 1 || p3.a < 1) continue;
    const float l = std::min(p0.x, p2.x), r = std::max(p0.x, p2.x), t = std::min(p0.y, p2.y),
                b = std::max(p0.y, p2.y);
    // p0 and p2 are opposite corners, p1 and p3 the other two.
    const auto corner = [&](const Vertex& q) { return (q.x == l || q.x == r) && (q.y == t || q.y == b); };
    const bool upright = l < r && t < b && corner(p1) && corner(p3) && p1.x != p3.x && p1.y != p3.y &&
                         (p1.x != p0.x || p1.y != p0.y) && (p1.x != p2.x || p1.y != p2.y);
    if (upright && l <= view.x && t <= view.y && r >= view.right() && b >= view.bottom()) return true;
  }
  return false;
}
}  // namespace

void RenderBuilder::build(const DisplayObject& root, const Rect& viewport, const Matrix& base) {
  list_.clear();
  list_.viewport = viewport;
  root_ = &root;
  openMasks_ = 0;
  covered_.clear();
  Image::takeReleased(list_.releasedTextures);
  // `root` lands at `base`; masks elsewhere in its tree are placed through the tree's root.
  rootToTarget_ = base * root.concatenatedMatrix().inverted();
  draw(root, base * root.transform().inverted(), ColorTransform{});
  dropHidden();
}

// What lies under an opaque fill over the whole viewport (a full-screen backdrop over the board)
// paints no pixel: it is left out, so that a change under it changes nothing in the list.
void RenderBuilder::dropHidden() {
  auto& commands = list_.commands;
  std::size_t cover = 0;
  int depth = 0;  // masks open: a fill inside one covers only the mask's part
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const RenderOp op = commands[i].op;
    if (op == RenderOp::BeginMask) ++depth;
    if (op == RenderOp::EndMask) --depth;
    if (depth == 0 && coversViewport(list_, commands[i])) cover = i;
  }
  if (cover == 0) return;
  const std::uint32_t firstVertex = commands[cover].first;
  commands.erase(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(cover));
  list_.vertices.erase(list_.vertices.begin(), list_.vertices.begin() + firstVertex);
  for (auto& c : commands) {
    if (c.op == RenderOp::Triangles) c.first -= firstVertex;
    if (c.op == RenderOp::EndMask) c.first -= static_cast<std::uint32_t>(cover);
  }
}

void RenderBuilder::draw(const DisplayObject& object, const Matrix& parent,
                         const ColorTransform& parentColor) {
  if (!object.visible() || object.isMask()) return;
  const_cast<DisplayObject&>(object).clearDirty();
  const ColorTransform color = parentColor * object.ownColor();
  if (color.alphaMul <= 0) return;
  const Matrix m = parent * object.transform();
  const auto& mask = object.mask();
  if (!mask && covers(object, m, color)) cover(object);
  const std::size_t maskAt = list_.commands.size(), maskVertices = list_.vertices.size();
  std::size_t contentAt = 0;
  if (mask) {
    list_.commands.push_back(marker(RenderOp::BeginMask));
    const Matrix maskParent = mask->parent() ? rootToTarget_ * mask->parent()->concatenatedMatrix() : parent;
    drawMask(*mask, maskParent);
    list_.commands.push_back(marker(RenderOp::EndMaskContent));
    contentAt = list_.commands.size();
    ++openMasks_;
  }
  object.renderContent(*this, m, color);
  if (const auto* container = object.asContainer()) {
    for (const auto& child : container->children()) draw(*child, m, color);
  }
  if (!mask) return;
  --openMasks_;
  // A masked object that paints nothing here (an idle effect layer, content off the viewport)
  // leaves no mask behind, so the renderer has no stencil pass to make for it.
  if (list_.commands.size() == contentAt) {
    list_.commands.resize(maskAt);
    list_.vertices.resize(maskVertices);
    return;
  }
  list_.commands.push_back(marker(RenderOp::EndMask, static_cast<std::uint32_t>(maskAt)));
}

// An opaque picture over the whole viewport, outside every mask, hides all drawn before it.
bool RenderBuilder::covers(const DisplayObject& object, const Matrix& m, const ColorTransform& c) const {
  if (openMasks_ > 0 || c.alphaMul < 1 || m.b != 0 || m.c != 0 || !object.opaqueContent()) return false;
  const auto box = object.contentBounds();
  if (!box) return false;
  const Rect r = m.mapRect(*box);
  const Rect& v = list_.viewport;
  return r.x <= v.x && r.y <= v.y && r.x + r.width >= v.x + v.width && r.y + r.height >= v.y + v.height;
}

// The list so far is dropped, and what it drew is remembered as covered: the objects before the
// cover among its siblings and among the siblings of each of its ancestors.
void RenderBuilder::cover(const DisplayObject& object) {
  list_.commands.clear();
  list_.vertices.clear();
  covered_.clear();
  for (const DisplayObject* o = &object; o != root_ && o->parent(); o = o->parent()) {
    for (const auto& sibling : o->parent()->children()) {
      if (sibling.get() == o) break;
      covered_.push_back({sibling.get(), sibling->lifetimeToken()});
    }
  }
}

bool RenderBuilder::mayShow(const DisplayObject& object) const {
  for (const DisplayObject* o = &object; o; o = o->parent()) {
    if (o->isMask()) return true;  // a mask paints through what it masks, hidden or not
    if (!o->visible()) return false;
    for (const Covered& c : covered_) {
      if (c.object == o && !c.life.expired()) return false;
    }
  }
  return object.onStage();
}

// A mask paints its coverage: its own visibility, alpha and colours do not matter.
void RenderBuilder::drawMask(const DisplayObject& object, const Matrix& parent) {
  const_cast<DisplayObject&>(object).clearDirty();
  const Matrix m = parent * object.transform();
  object.renderContent(*this, m, ColorTransform{});
  if (const auto* container = object.asContainer()) {
    for (const auto& child : container->children()) {
      if (child->visible()) drawMask(*child, m);
    }
  }
}

void RenderBuilder::quad(const Image& image, const Matrix& m, const Rect& dst, const Rect& src,
                         const ColorTransform& c, bool smooth) {
  if (!m.mapRect(dst).intersects(list_.viewport)) return;
  RenderCommand& q = list_.commands.emplace_back();
  q.op = RenderOp::Quad;
  q.smooth = smooth;
  q.image = &image;
  q.transform = m;
  q.dst = dst;
  q.src = src;
  q.color = c;
}

void RenderBuilder::triangles(const std::vector<ShapeVertex>& local, const Matrix& m,
                              const ColorTransform& c) {
  if (local.empty()) return;
  const std::size_t first = list_.vertices.size();
  float l = 1e30f, t = 1e30f, r = -1e30f, b = -1e30f;
  for (const ShapeVertex& v : local) {
    const Point p = m.apply({v.x, v.y});
    const auto px = static_cast<float>(p.x), py = static_cast<float>(p.y);
    l = std::min(l, px), t = std::min(t, py), r = std::max(r, px), b = std::max(b, py);
    const double a = std::clamp(v.a * c.alphaMul, 0.0, 1.0);
    auto channel = [&](double s, double mul, double add) {
      return static_cast<float>(std::clamp(s * mul + add, 0.0, 1.0) * a);
    };
    list_.vertices.push_back({px, py, channel(v.r, c.redMul, c.redAdd), channel(v.g, c.greenMul, c.greenAdd),
                              channel(v.b, c.blueMul, c.blueAdd), static_cast<float>(a)});
  }
  if (!Rect::fromEdges(l, t, r, b).intersects(list_.viewport)) {
    list_.vertices.resize(first);
    return;
  }
  RenderCommand& cmd = list_.commands.emplace_back();
  cmd.op = RenderOp::Triangles;
  cmd.first = static_cast<std::uint32_t>(first);
  cmd.count = static_cast<std::uint32_t>(list_.vertices.size() - first);
}

}  // namespace rf
