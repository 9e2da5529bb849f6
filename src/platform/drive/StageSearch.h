#pragma once
// Finding a named object on the stage, for the driver's paths and the monkey's targets.
#include <string>

namespace rf {

class DisplayObject;

// The first object of that name below `from`, nearest first (breadth first).
DisplayObject* findBelow(DisplayObject* from, const std::string& name);

}  // namespace rf
