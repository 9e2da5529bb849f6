#pragma once
// Registers the battle widgets' classes with a clip library, and makes card views float their
// event labels (damage, heals, dodges ...) as battle labels.
namespace rf {

class ClipLibrary;

void registerBattleClasses(ClipLibrary& library);

}  // namespace rf
