#include "screens/Social/SocialScreens.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Social/FBMenu.h"

namespace rf {

void registerSocialScreens(ClipLibrary& clips) {
  clips.registerClass<FBMenu>(std::string(FBMenu::kSymbol));
}

}  // namespace rf
