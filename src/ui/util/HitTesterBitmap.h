#pragma once
// Whether a stage point lies on a display object's painted area: the cheap shape test first, and
// only then the object's box as drawn in its own units.
#include "engine/display/Geometry.h"

namespace rf {

class DisplayObject;

class HitTesterBitmap {
 public:
  static bool HitTest(const DisplayObject& object, Point stagePoint);
};

}  // namespace rf
