#pragma once
// Registers the guided tutorial's screens with the clip library.
namespace rf {
class ClipLibrary;
void registerTutorialClasses(ClipLibrary& clips);
}  // namespace rf
