#pragma once
// Registers the battle preparation's designed classes with the clip library.
namespace rf {

class ClipLibrary;

void registerPrepareClasses(ClipLibrary& clips);

}  // namespace rf
