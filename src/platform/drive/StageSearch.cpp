/*
 * Walks the display tree level by level from a non-null start, whose own name is not compared.
 */
#include "platform/drive/StageSearch.h"

#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace rf {

DisplayObject* findBelow(DisplayObject* from, const std::string& name) {
  std::vector<DisplayObject*> level{from};
  while (!level.empty()) {
    std::vector<DisplayObject*> next;
    for (DisplayObject* o : level) {
      auto* c = o->asContainer();
      if (!c) continue;
      for (const auto& child : c->children()) {
        // Of several matches on one level, the first in child order wins.
        if (child->name() == name) return child.get();
        next.push_back(child.get());
      }
    }
    level = std::move(next);
  }
  return nullptr;
}

}  // namespace rf
