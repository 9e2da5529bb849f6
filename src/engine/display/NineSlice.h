#pragma once
// An image cut into a 3x3 grid: corners keep their size, edges stretch along one axis and the
// centre along both, so panels and buttons of any size keep crisp borders. Its width and height
// are its box, not a scale.
#include <memory>

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"

namespace rf {

class NineSlice : public DisplayObject {
 public:
  // `inner` is the stretching centre in the image's units (pixels / density).
  NineSlice(std::shared_ptr<Image> image, Rect inner);

  void setSize(double w, double h);
  void setWidth(double w) override { setSize(w, height_); }
  void setHeight(double h) override { setSize(width_, h); }
  const Rect& inner() const { return inner_; }
  const std::shared_ptr<Image>& image() const { return image_; }

  std::optional<Rect> contentBounds() const override { return Rect{0, 0, width_, height_}; }
  bool opaqueContent() const override { return image_ && image_->opaque(); }
  bool hitContent(Point local, bool shape) const override;
  void renderContent(RenderBuilder& out, const Matrix& m, const ColorTransform& c) const override;

 private:
  // Image units of the three columns (or rows) and their stage widths at the current size.
  struct Axis {
    double src[4];
    double dst[4];
  };
  Axis axis(double imageSize, double innerStart, double innerSize, double size) const;

  std::shared_ptr<Image> image_;
  Rect inner_;
  double width_;
  double height_;
};

}  // namespace rf
