/*
 * Enters the classes of the upgrades, training and mastery screens in the clip library. Here the
 * names are those of the designed clips, which differ from the class names, so both sides of each
 * pair matter.
 */
#include "screens/Upgrades/ProgressionScreens.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Masteries/MasteryScreen.h"
#include "screens/Training/TrainingItems.h"
#include "screens/Upgrades/Upgrades.h"

namespace rf {

void registerProgressionScreens(ClipLibrary& clips) {
  clips.registerClass<Upgrades>(std::string(Upgrades::kSymbol));
  clips.registerClass<TrainingItems>("training_items");
  clips.registerClass<TrainingItem>("training_item");
  clips.registerClass<MasteryScreen>(std::string(MasteryScreen::kSymbol));
  clips.registerClass<mastery::Item>("masteries_item");
  clips.registerClass<Dots>("masteries_dots");
}

}  // namespace rf
