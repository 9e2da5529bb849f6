#pragma once
// Shows an Image (or a rectangle of it, for sprite sheets) at the image's density: a 200-pixel
// image of density 2 is 100 units wide. Presses land on its box; hitTestPoint with shapeFlag
// tests its pixels' alpha.
#include <memory>
#include <optional>

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"

namespace rf {

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<Image> image = nullptr, bool smoothing = true)
      : image_(std::move(image)), smoothing_(smoothing) {}

  const std::shared_ptr<Image>& image() const { return image_; }
  void setImage(std::shared_ptr<Image> image);
  // Pixels of the image to show; none shows all of it.
  void setSourceRect(std::optional<Rect> pixels);
  bool smoothing() const { return smoothing_; }

  std::optional<Rect> contentBounds() const override;
  bool opaqueContent() const override { return image_ && image_->opaque(); }
  bool hitContent(Point local, bool shape) const override;
  void renderContent(RenderBuilder& out, const Matrix& m, const ColorTransform& c) const override;

 private:
  Rect pixels() const;

  std::shared_ptr<Image> image_;
  std::optional<Rect> source_;
  bool smoothing_;
};

}  // namespace rf
