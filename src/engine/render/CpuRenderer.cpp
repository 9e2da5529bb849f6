/*
 * Plays a RenderList command by command into an image's pixels. Quads and triangles are both
 * scanned over their bounding box, tested at pixel centres and handed to Painter::put, the one
 * place where pixels and masks are written. Colours are premultiplied from the texel to the
 * target. Masks form a stack of coverage planes as large as the target, so the begin and end
 * commands must come nested and in order.
 */
#include "engine/render/CpuRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/render/RenderBuilder.h"
#include "engine/text/Fonts.h"

namespace rf {

namespace {

// A pixel bound from a coordinate that may be huge or not a number.
int pixelBound(double v, int limit) {
  // Written as a negation so that NaN gives 0 too; the limit is tested before the cast, as
  // converting a double beyond int's range is undefined.
  if (!(v > 0)) return 0;
  return v >= limit ? limit : static_cast<int>(v);
}

struct Color {
  double r, g, b, a;  // premultiplied
};

Color texel(const Image& img, int x, int y, const Rect& src) {
  // Clamping to src repeats its border pixels, so smooth sampling never bleeds in neighbours from
  // the same image. A src from 10 to 20 reads columns 10 to 19.
  x = std::clamp(x, static_cast<int>(src.x), static_cast<int>(std::ceil(src.right())) - 1);
  y = std::clamp(y, static_cast<int>(src.y), static_cast<int>(std::ceil(src.bottom())) - 1);
  const Rgba p = img.pixel(x, y);
  return {p.r / 255.0, p.g / 255.0, p.b / 255.0, p.a / 255.0};
}

Color sample(const Image& img, double u, double v, const Rect& src, bool smooth) {
  if (!smooth) return texel(img, static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)), src);
  // Texel centres lie at halves: u = 10.5 gives x0 = 10 and tx = 0, texel 10 alone, while u = 11
  // mixes texels 10 and 11 equally.
  const double fu = u - 0.5, fv = v - 0.5;
  const int x0 = static_cast<int>(std::floor(fu)), y0 = static_cast<int>(std::floor(fv));
  const double tx = fu - x0, ty = fv - y0;
  const Color c00 = texel(img, x0, y0, src), c10 = texel(img, x0 + 1, y0, src),
              c01 = texel(img, x0, y0 + 1, src), c11 = texel(img, x0 + 1, y0 + 1, src);
  auto mix = [&](double a, double b, double c, double d) {
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
  };
  return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
          mix(c00.a, c10.a, c01.a, c11.a)};
}

class Painter {
 public:
  explicit Painter(Image& target) : t_(target), w_(target.width()), h_(target.height()) {}

  void beginMask() {
    // Coverage starts at zero, so a mask that paints nothing hides everything under it.
    masks_.emplace_back(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0.0f);
    ++drawingMask_;
  }
  void endMaskContent() {
    --drawingMask_;
    if (masks_.size() >= 2) {
      auto& top = masks_.back();
      const auto& below = masks_[masks_.size() - 2];
      // Multiplying in the mask below makes the top plane the product of all open masks, so put()
      // reads just that one. Two masks of 0.5 leave 0.25.
      for (std::size_t i = 0; i < top.size(); ++i) top[i] *= below[i];
    }
  }
  void endMask() {
    if (!masks_.empty()) masks_.pop_back();
  }

  void put(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a <= 0) return;
    const std::size_t i =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x);
    if (drawingMask_ > 0) {
      float& m = masks_.back()[i];
      // Overlapping mask parts add up without passing 1: 0.5 painted over 0.5 gives 0.75. The
      // colour of mask content is ignored.
      m = static_cast<float>(m + c.a * (1 - m));
      return;
    }
    const double k = masks_.empty() ? 1.0 : masks_.back()[i];
    if (k <= 0) return;
    std::uint8_t* d = t_.data() + i * 4;
    auto blend = [&](std::uint8_t& dst, double s) {
      // Source-over with premultiplied colour: s is not multiplied by alpha again, and the mask
      // factor k scales both terms. Half-transparent white (s = 0.5, a = 0.5) over opaque black
      // gives 128, or 64 where k is 0.5.
      const double v = s * k + dst / 255.0 * (1 - c.a * k);
      dst = static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0), 0L, 255L));
    };
    blend(d[0], c.r), blend(d[1], c.g), blend(d[2], c.b), blend(d[3], c.a);
  }

  int width() const { return w_; }
  int height() const { return h_; }

 private:
  Image& t_;
  int w_, h_;
  std::vector<std::vector<float>> masks_;
  int drawingMask_ = 0;
};

// Walks target pixels and maps each back into the quad, so rotation and scaling leave no holes.
// The caller makes sure that dst has a positive size, as it is divided by below.
void paintQuad(Painter& p, const RenderCommand& q, double scale) {
  const Matrix toTarget = Matrix{scale, 0, 0, scale, 0, 0} * q.transform;
  const Matrix back = toTarget.inverted();
  const Rect box = toTarget.mapRect(q.dst);
  const int x0 = pixelBound(std::floor(box.x), p.width()), y0 = pixelBound(std::floor(box.y), p.height());
  const int x1 = pixelBound(std::ceil(box.right()), p.width());
  const int y1 = pixelBound(std::ceil(box.bottom()), p.height());
  const ColorTransform& k = q.color;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Point l = back.apply({x + 0.5, y + 0.5});
      // The box of a rotated quad also holds pixels outside it, which are dropped here. The right
      // and bottom edges are exclusive, so quads that abut under the same transform do not paint a
      // pixel twice.
      if (l.x < q.dst.x || l.y < q.dst.y || l.x >= q.dst.right() || l.y >= q.dst.bottom()) continue;
      // With dst 0 to 20 and src 100 to 110, l.x = 5 reads u = 102.5.
      const double u = q.src.x + (l.x - q.dst.x) / q.dst.width * q.src.width;
      const double v = q.src.y + (l.y - q.dst.y) / q.dst.height * q.src.height;
      const Color s = sample(*q.image, u, v, q.src, q.smooth);
      const double a = s.a * k.alphaMul;
      // The added colour is scaled by the texel's alpha to stay premultiplied, so an offset cannot
      // tint transparent texels.
      p.put(
          x, y,
          {(s.r * k.redMul + k.redAdd * s.a) * k.alphaMul, (s.g * k.greenMul + k.greenAdd * s.a) * k.alphaMul,
           (s.b * k.blueMul + k.blueAdd * s.a) * k.alphaMul, a});
    }
  }
}

// Vertices come already transformed and coloured by RenderBuilder, so only the target scale is
// applied here.
void paintTriangle(Painter& p, const Vertex& a, const Vertex& b, const Vertex& c, double scale) {
  const double ax = a.x * scale, ay = a.y * scale, bx = b.x * scale, by = b.y * scale, cx = c.x * scale,
               cy = c.y * scale;
  // Twice the signed area. Dividing the weights by it cancels the sign, so both windings fill
  // alike.
  const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  if (area == 0) return;
  const int x0 = pixelBound(std::floor(std::min({ax, bx, cx})), p.width());
  const int y0 = pixelBound(std::floor(std::min({ay, by, cy})), p.height());
  const int x1 = pixelBound(std::ceil(std::max({ax, bx, cx})), p.width());
  const int y1 = pixelBound(std::ceil(std::max({ay, by, cy})), p.height());
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // Half-open on one side so triangles sharing an edge paint its pixels once.
      const double w0 = ((bx - px) * (cy - py) - (by - py) * (cx - px)) / area;
      const double w1 = ((cx - px) * (ay - py) - (cy - py) * (ax - px)) / area;
      const double w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 <= 0) continue;
      p.put(x, y,
            {a.r * w0 + b.r * w1 + c.r * w2, a.g * w0 + b.g * w1 + c.g * w2, a.b * w0 + b.b * w1 + c.b * w2,
             a.a * w0 + b.a * w1 + c.a * w2});
    }
  }
}

}  // namespace

void CpuRenderer::render(const RenderList& list) {
  if (clear_) target_.fill({});
  // A new Painter for each list means no mask is carried over from the last one.
  Painter p(target_);
  for (const RenderCommand& cmd : list.commands) {
    switch (cmd.op) {
      case RenderOp::Quad:
        if (cmd.image && cmd.dst.width > 0 && cmd.dst.height > 0) paintQuad(p, cmd, scale_);
        break;
      case RenderOp::Triangles:
        // Only full triples are drawn: a count of 7 paints two triangles and ignores the last
        // vertex.
        for (std::uint32_t i = cmd.first; i + 2 < cmd.first + cmd.count; i += 3) {
          paintTriangle(p, list.vertices[i], list.vertices[i + 1], list.vertices[i + 2], scale_);
        }
        break;
      case RenderOp::BeginMask:
        p.beginMask();
        break;
      case RenderOp::EndMaskContent:
        p.endMaskContent();
        break;
      case RenderOp::EndMask:
        p.endMask();
        break;
    }
  }
  // The pixels were written through data(), so the change is reported once, after the last write.
  target_.markChanged();
}

void drawInto(Image& target, const DisplayObject& object, const Matrix& m) {
  RenderList list;
  RenderBuilder builder(list);
  // A 200 x 100 pixel target of density 2 is a viewport of 100 x 50 units, which the renderer's
  // scale of 2 brings back to pixels.
  builder.setContentScale(target.density());
  // build() cancels the object's own transform, so m alone decides where it lands.
  builder.build(object, {0, 0, target.unitWidth(), target.unitHeight()}, m);
  CpuRenderer(target, target.density(), false).render(list);
}

}  // namespace rf
