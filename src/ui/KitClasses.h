#pragma once
// Registers the kit's widget classes with a clip library, so that designed clips of these
// symbols are made as their classes (buttons, tabs, meters, effects, the slot reel, scroll areas).
namespace rf {

class ClipLibrary;

void registerKitClasses(ClipLibrary& library);

}  // namespace rf
