/*
 * Turns a dotted name path into a display object by stepping down through containers, and an
 * object into its path by climbing parent links.
 */
#include "engine/display/DisplayPath.h"

#include <vector>

namespace rf {

DisplayObject* findPath(const DisplayObjectContainer& root, std::string_view path) {
  const DisplayObjectContainer* at = &root;
  DisplayObject* found = nullptr;
  while (!path.empty()) {
    if (!at) return nullptr;
    const auto dot = path.find('.');
    found = at->getChildByName(path.substr(0, dot));
    if (!found) return nullptr;
    at = found->asContainer();
    // "a.b" leaves "b" for the next round; a name with no dot leaves nothing, which ends the loop.
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
  }
  return found;
}

std::string pathOf(const DisplayObject& object) {
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* o = &object; o && o->parent(); o = o->parent()) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '.';
    out += (*it)->name();
  }
  return out;
}

}  // namespace rf
