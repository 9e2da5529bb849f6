#pragma once
// Registers the dice tray's classes with a clip library.
namespace rf {

class ClipLibrary;

void registerDiceClasses(ClipLibrary& library);

}  // namespace rf
