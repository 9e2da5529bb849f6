/*
 * Binds the clip classes of the social, profile and highscores screens to their symbol names in
 * one call on the clip library.
 */
#include "screens/Social/SocialScreens.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Social/FBMenu.h"
#include "screens/Social/HighscoresScreen.h"
#include "screens/Social/Profile.h"
#include "screens/Social/TrophyPanels.h"
#include "screens/Social/UserScreen.h"
#include "screens/Social/SocialScreen.h"
#include "screens/Social/UserItems.h"
#include "screens/Social/UserList.h"
#include "screens/Social/WantedIcons.h"

namespace rf {

// Each class is registered under its own name, including the small parts that the screens fetch
// through child<T>, such as RButton and RaidItems. A new clip class of these screens needs a line
// here too. The screens with a kSymbol constant use it, so that name is kept in one place; the
// other names are written out.
void registerSocialScreens(ClipLibrary& clips) {
  clips.registerClass<FBMenu>(std::string(FBMenu::kSymbol));
  clips.registerClass<SocialScreen>(std::string(SocialScreen::kSymbol));
  clips.registerClass<PageButtonsSocial>("PageButtonsSocial");
  clips.registerClass<RButton>("RButton");
  clips.registerClass<FBHint>("FBHint");
  clips.registerClass<UserList>("UserList");
  clips.registerClass<ListCollection>("ListCollection");
  clips.registerClass<UserItem>("UserItem");
  clips.registerClass<UserItemHighscores>("UserItemHighscores");
  clips.registerClass<UserItemWanted>("UserItemWanted");
  clips.registerClass<UserItemAlly>("UserItemAlly");
  clips.registerClass<WantedIcons>("WantedIcons");
  clips.registerClass<UserScreen>(std::string(UserScreen::kSymbol));
  clips.registerClass<ConfirmBox>("ConfirmBox");
  clips.registerClass<UserBtn>("UserBtn");
  // Awards derives from ProfileAwards but has its own entry, because its init treats results that
  // are not public differently.
  clips.registerClass<ProfileAwards>("ProfileAwards");
  clips.registerClass<Awards>("Awards");
  clips.registerClass<Profile>(std::string(Profile::kSymbol));
  clips.registerClass<AvatarSelection>("AvatarSelection");
  clips.registerClass<RaidItems>("RaidItems");
  clips.registerClass<HighscoresScreen>(std::string(HighscoresScreen::kSymbol));
  clips.registerClass<RankItem>("RankItem");
  clips.registerClass<WantedList>("WantedList");
}

}  // namespace rf
