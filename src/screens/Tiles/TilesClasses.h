#pragma once
// Registers the board's designed classes with the clip library.
namespace rf {

class ClipLibrary;

void registerTilesClasses(ClipLibrary& clips);

}  // namespace rf
