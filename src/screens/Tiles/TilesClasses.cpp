/*
 * Enters the board's classes in the clip library under their own names, then hands the same
 * library on for the tile panel's classes, so one call covers both sets.
 */
#include "screens/Tiles/TilesClasses.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Tiles/AllyItem.h"
#include "screens/Tiles/BoardMarker.h"
#include "screens/Tiles/BoardSea.h"
#include "screens/Tiles/Cloud.h"
#include "screens/Tiles/CloudCollection.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/FoodItems.h"
#include "screens/Tiles/TilePanelClasses.h"
#include "screens/Tiles/MobSetup.h"
#include "screens/Tiles/TileGraphics.h"

namespace rf {

void registerTilesClasses(ClipLibrary& clips) {
  clips.registerClass<Collection>("Collection");
  clips.registerClass<BoardSea>("BoardSea");
  clips.registerClass<TileGraphics>("TileGraphics");
  clips.registerClass<MobSetup>("MobSetup");
  clips.registerClass<FoodItems>("FoodItems");
  clips.registerClass<Cloud>("Cloud");
  clips.registerClass<AllyItem>("AllyItem");
  clips.registerClass<CloudCollection>("CloudCollection");
  // TileType and Difficulty have no header of their own name here; they come in through one of the
  // includes above.
  clips.registerClass<TileType>("TileType");
  clips.registerClass<Difficulty>("Difficulty");
  registerTilePanelClasses(clips);
}

}  // namespace rf
