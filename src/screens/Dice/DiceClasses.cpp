/*
 * Binds the clip names of the dice tray, its ball physics and its die to their C++ classes in the
 * given library.
 */
#include "screens/Dice/DiceClasses.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Dice/DiceArea.h"
#include "screens/Dice/DiceBattle.h"
#include "screens/Dice/DicePhysics.h"

namespace rf {

void registerDiceClasses(ClipLibrary& l) {
  l.registerClass<DiceArea>("DiceArea");
  l.registerClass<DicePhysics>("DicePhysics");
  l.registerClass<DiceBattle>("DiceBattle");
}

}  // namespace rf
