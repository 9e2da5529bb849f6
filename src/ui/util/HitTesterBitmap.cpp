#include "ui/util/HitTesterBitmap.h"

#include "engine/display/DisplayObject.h"

namespace rf {

bool HitTesterBitmap::HitTest(const DisplayObject& object, Point stagePoint) {
  if (!object.hitTestPoint(stagePoint.x, stagePoint.y, true)) return false;
  // At alpha threshold 0 every pixel of the drawn box counts, so the answer is whether the point
  // falls within the object's own box, from its origin to its width and height.
  const Point local = object.globalToLocal(stagePoint);
  return local.x >= 0 && local.y >= 0 && local.x < object.width() && local.y < object.height();
}

}  // namespace rf
