/*
 * Stretches one image over a box of any size by cutting both at four matching grid lines per axis.
 * axis() works out those lines in image units and in box units. Drawing pairs them cell by cell
 * into at most nine quads, while the shape hit test runs the mapping backwards, from a point in
 * the box to an image pixel. Both derive the lines afresh from the current size, so a resize only
 * stores two numbers and invalidates.
 */
#include "engine/display/NineSlice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/RenderBuilder.h"

namespace rf {

NineSlice::NineSlice(std::shared_ptr<Image> image, Rect inner) : image_(std::move(image)), inner_(inner) {
  if (!image_) throw std::invalid_argument("NineSlice: no image");
  width_ = image_->unitWidth();
  height_ = image_->unitHeight();
}

void NineSlice::setSize(double w, double h) {
  if (w == width_ && h == height_) return;
  // A negative size becomes 0, and so does NaN, because std::max keeps its first argument when the
  // comparison is false.
  width_ = std::max(0.0, w);
  height_ = std::max(0.0, h);
  invalidate();
}

NineSlice::Axis NineSlice::axis(double imageSize, double innerStart, double innerSize, double size) const {
  const double head = innerStart, tail = imageSize - innerStart - innerSize;
  // Too small for both borders: they shrink in proportion and the centre vanishes.
  const double k = head + tail > size && head + tail > 0 ? size / (head + tail) : 1.0;
  // With a 100 wide image and a centre of 20 to 80, size 200 gives dst 0, 20, 180, 200; size 30
  // gives k = 0.75 and dst 0, 15, 15, 30.
  return {{0, head, head + innerSize, imageSize}, {0, head * k, size - tail * k, size}};
}

bool NineSlice::hitContent(Point local, bool shape) const {
  if (!Rect{0, 0, width_, height_}.contains(local)) return false;
  if (!shape) return true;
  const Axis ax = axis(image_->unitWidth(), inner_.x, inner_.width, width_);
  const Axis ay = axis(image_->unitHeight(), inner_.y, inner_.height, height_);
  auto map = [](const Axis& a, double v) {
    for (int i = 0; i < 3; ++i) {
      // The last column takes whatever is left, so a point on the far edge still maps.
      if (v < a.dst[i + 1] || i == 2) {
        const double span = a.dst[i + 1] - a.dst[i];
        return a.src[i] + (span > 0 ? (v - a.dst[i]) / span : 0) * (a.src[i + 1] - a.src[i]);
      }
    }
    return 0.0;
  };
  const double d = image_->density();
  return image_->alphaAt(static_cast<int>(std::floor(map(ax, local.x) * d)),
                         static_cast<int>(std::floor(map(ay, local.y) * d))) > 0;
}

void NineSlice::renderContent(RenderBuilder& out, const Matrix& m, const ColorTransform& c) const {
  const Axis ax = axis(image_->unitWidth(), inner_.x, inner_.width, width_);
  const Axis ay = axis(image_->unitHeight(), inner_.y, inner_.height, height_);
  const double d = image_->density();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect dst = Rect::fromEdges(ax.dst[col], ay.dst[row], ax.dst[col + 1], ay.dst[row + 1]);
      const Rect src =
          Rect::fromEdges(ax.src[col] * d, ay.src[row] * d, ax.src[col + 1] * d, ay.src[row + 1] * d);
      // A collapsed centre or a border of zero width gives empty cells, which need no quad.
      if (dst.isEmpty() || src.isEmpty()) continue;
      out.quad(*image_, m, dst, src, c, true);
    }
  }
}

}  // namespace rf
