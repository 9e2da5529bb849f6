#include "model/board/BoardCamera.h"

namespace rf {

namespace {
// The bounds at scale 1.
constexpr double kMaxX = 2250;
constexpr double kMinX = -980;
constexpr double kMaxY = 1990;
constexpr double kMinY = -1250;
}  // namespace

BoardBounds BoardCamera::bounds(double scale) {
  const double wideX = (scale - 1) * scaleXratio;
  const double wideY = (scale - 1) * scaleYratio;
  return {kMinX - wideX, kMaxX + wideX, kMinY - wideY, kMaxY + wideY};
}

}  // namespace rf
