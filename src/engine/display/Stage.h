#pragma once
// The root of the visible display list: a fixed-size stage in stage units (1280 x 720 by
// default) that the platform letterboxes onto its window. It holds the keyboard focus and knows
// whether anything on it changed since the last frame was built.
#include <memory>

#include "engine/display/DisplayObjectContainer.h"

namespace rf {

class TextField;

class Stage : public DisplayObjectContainer {
 public:
  static constexpr double kDefaultWidth = 1280;
  static constexpr double kDefaultHeight = 720;

  explicit Stage(double width = kDefaultWidth, double height = kDefaultHeight);

  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  // Pixels of the target per stage unit; text is rasterised at this scale to stay sharp.
  double contentScale() const { return contentScale_; }
  void setContentScale(double scale);

  // The text field that takes typed text, or nullptr. Setting it sends focusOut/focusIn.
  TextField* focus() const;
  void setFocus(TextField* field);

  // Whether something shown changed since the last frame was built.
  bool needsRedraw() const { return dirty(); }

  Stage* asStage() override { return this; }
  // The stage itself takes every press that lands on nothing else.
  bool hitContent(Point local, bool) const override { return bounds().contains(local); }

 private:
  double width_;
  double height_;
  double contentScale_ = 1;
  TextField* focus_ = nullptr;
  std::weak_ptr<const void> focusLife_;
};

}  // namespace rf
