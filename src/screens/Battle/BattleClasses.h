#pragma once
// Registers the battle widgets' classes with a clip library.
namespace rf {

class ClipLibrary;

void registerBattleClasses(ClipLibrary& library);

}  // namespace rf
