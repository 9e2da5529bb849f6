/*
 * Enters the guided tutorial's overlay, the tasks box, its row and the help page in the clip
 * library, each under its class name.
 */
#include "screens/Tutorials/TutorialClasses.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Tutorials/TutorialScreen.h"
#include "screens/Tutorials/TutorialsBox.h"

namespace rf {

void registerTutorialClasses(ClipLibrary& clips) {
  clips.registerClass<TutorialScreen>("TutorialScreen");
  clips.registerClass<TutorialsBox>("TutorialsBox");
  clips.registerClass<TutorialItem>("TutorialItem");
  clips.registerClass<TutorialObjectives>("TutorialObjectives");
}

}  // namespace rf
