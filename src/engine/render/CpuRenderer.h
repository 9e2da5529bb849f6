#pragma once
// A renderer that paints into an Image on the CPU: the engine's way of drawing an object into
// an image, and a reference for what a RenderList means. Quads sample nearest or bilinear,
// triangles are filled at pixel centres, masks cut by their painted alpha.
#include "engine/display/Image.h"
#include "engine/render/Renderer.h"

namespace rf {

class CpuRenderer final : public Renderer {
 public:
  // Stage units map to target pixels at `scale` pixels per unit. With `clear` the target starts
  // transparent; without, the list paints over what it holds.
  explicit CpuRenderer(Image& target, double scale = 1, bool clear = true)
      : target_(target), scale_(scale), clear_(clear) {}
  void render(const RenderList& list) override;

 private:
  Image& target_;
  double scale_;
  bool clear_;
};

class DisplayObject;

// Paints `object` (and its subtree) over `target`; `m` maps the object's units to the target's
// units (pixels / density).
void drawInto(Image& target, const DisplayObject& object, const Matrix& m = {});

}  // namespace rf
