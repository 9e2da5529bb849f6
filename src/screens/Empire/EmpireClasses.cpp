/*
 * Pairs six designed clips, from the whole empire screen down to a single captain portrait, with
 * the C++ classes that the given library is to use for them by name.
 */
#include "screens/Empire/EmpireClasses.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Empire/CaptainPortrait.h"
#include "screens/Empire/CaptainScreen.h"
#include "screens/Empire/Captains.h"
#include "screens/Empire/EmpireScreen.h"

namespace rf {

void registerEmpireClasses(ClipLibrary& clips) {
  clips.registerClass<EmpireScreen>("EmpireScreen");
  clips.registerClass<Boards>("Boards");
  clips.registerClass<EmpireObjects>("EmpireObjects");
  clips.registerClass<Captains>("Captains");
  clips.registerClass<CaptainScreen>("CaptainScreen");
  clips.registerClass<CaptainPortrait>("CaptainPortrait");
}

}  // namespace rf
