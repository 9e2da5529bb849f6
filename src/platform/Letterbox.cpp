/*
 * Computes the scale and offsets that place the stage in a window, and applies them backwards to
 * turn window points into stage points.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace rf {

Letterbox Letterbox::fit(int drawableWidth, int drawableHeight) {
  Letterbox box;
  // At least 1, so the scale stays above 0 and toStage() can divide by it.
  double w = std::max(1, drawableWidth);
  double h = std::max(1, drawableHeight);
  // A 1920 x 1200 window gives min(1.5, 1.67) = 1.5, a 1920 x 1080 stage and offsetY 60.
  box.scale = std::min(w / kStageWidth, h / kStageHeight);
  box.viewportWidth = static_cast<int>(std::lround(kStageWidth * box.scale));
  box.viewportHeight = static_cast<int>(std::lround(kStageHeight * box.scale));
  // Whole pixels, so the stage's edges fall on pixel boundaries and stay crisp.
  box.offsetX = std::floor((w - box.viewportWidth) / 2);
  box.offsetY = std::floor((h - box.viewportHeight) / 2);
  return box;
}

void Letterbox::toStage(double windowX, double windowY, double pixelsPerPoint, double& stageX,
                        double& stageY) const {
  // Not clamped: a point on the bars lies outside the stage's range.
  stageX = (windowX * pixelsPerPoint - offsetX) / scale;
  stageY = (windowY * pixelsPerPoint - offsetY) / scale;
}

}  // namespace rf
