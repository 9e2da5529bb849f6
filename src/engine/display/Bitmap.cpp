/*
 * Maps between image pixels and display units: sizes are divided by the image's density to give
 * the box, and local points are multiplied by it to find a pixel.
 */
#include "engine/display/Bitmap.h"

#include <cmath>

#include "engine/render/RenderBuilder.h"

namespace rf {

void Bitmap::setImage(std::shared_ptr<Image> image) {
  image_ = std::move(image);
  invalidate();
}

void Bitmap::setSourceRect(std::optional<Rect> pixels) {
  source_ = pixels;
  invalidate();
}

// Callers check image_ first, since without a source rectangle it is dereferenced here.
Rect Bitmap::pixels() const {
  if (source_) return *source_;
  return {0, 0, static_cast<double>(image_->width()), static_cast<double>(image_->height())};
}

std::optional<Rect> Bitmap::contentBounds() const {
  if (!image_) return std::nullopt;
  const Rect p = pixels();
  return Rect{0, 0, p.width / image_->density(), p.height / image_->density()};
}

bool Bitmap::hitContent(Point local, bool shape) const {
  auto box = contentBounds();
  if (!box || !box->contains(local)) return false;
  if (!shape) return true;
  const Rect p = pixels();
  // With a source rectangle starting at x 50 and density 2, local x 10.5 reads pixel column 50 +
  // 21 = 71.
  const int px = static_cast<int>(std::floor(p.x + local.x * image_->density()));
  const int py = static_cast<int>(std::floor(p.y + local.y * image_->density()));
  return image_->alphaAt(px, py) > 0;
}

void Bitmap::renderContent(RenderBuilder& out, const Matrix& m, const ColorTransform& c) const {
  if (!image_) return;
  out.quad(*image_, m, *contentBounds(), pixels(), c, smoothing_);
}

}  // namespace rf
