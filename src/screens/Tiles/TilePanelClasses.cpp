/*
 * Enters the classes of the tile panel, the invade and retake screens and their blocks in the clip
 * library, each under a name equal to its class name.
 */
#include "screens/Tiles/TilePanelClasses.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Tiles/IncomeItems.h"
#include "screens/Tiles/InvadeScreen.h"
#include "screens/Tiles/Objectives.h"
#include "screens/Tiles/RetakeScreen.h"

namespace rf {

void registerTilePanelClasses(ClipLibrary& clips) {
  clips.registerClass<Objective>("Objective");
  clips.registerClass<Objectives>("Objectives");
  clips.registerClass<IncomeItems>("IncomeItems");
  clips.registerClass<InvadeScreen>("InvadeScreen");
  clips.registerClass<RetakeScreen>("RetakeScreen");
}

}  // namespace rf
