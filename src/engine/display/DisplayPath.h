#pragma once
// Display objects by path: names joined by dots from a container down ("cardScreen.list.row3"),
// as tests and the driver name what they press.
#include <string>
#include <string_view>

#include "engine/display/DisplayObjectContainer.h"

namespace rf {

// The object at the path below `root`, or nullptr.
DisplayObject* findPath(const DisplayObjectContainer& root, std::string_view path);
// The names from below the root down to `object`, joined by dots.
std::string pathOf(const DisplayObject& object);

}  // namespace rf
