/*
 * Ties each symbol name of the battle preparation to its C++ class, so that a clip made under that
 * name has the matching type.
 */
#include "screens/Prepare/PrepareClasses.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Prepare/CardSelection.h"
#include "screens/Prepare/PrepareScreen.h"
#include "screens/Prepare/StrategySelection.h"

namespace rf {

void registerPrepareClasses(ClipLibrary& clips) {
  clips.registerClass<PrepareScreen>("PrepareScreen");
  clips.registerClass<CardSelection>("CardSelection");
  clips.registerClass<StrategySelection>("StrategySelection");
}

}  // namespace rf
