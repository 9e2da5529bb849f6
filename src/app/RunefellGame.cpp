/*
 * Sets up and takes down one game on a given stage. The constructor clears state shared by whole
 * classes, names the clip classes, creates Main and passes key presses to it; the destructor
 * undoes this in an order that keeps Main alive as long as a listener can reach it. Main does the
 * game's own work, and this class owns it.
 */
#include "app/RunefellGame.h"

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "screens/Battle/BattleClasses.h"
#include "screens/Cards/CardClasses.h"
#include "screens/Dice/DiceClasses.h"
#include "screens/MiniGame2/GameAchievements.h"
#include "screens/MiniGame2/MiniGame2.h"
#include "screens/Social/SocialScreens.h"
#include "screens/Store/StoreItem.h"
#include "screens/Store/StoreItems.h"
#include "screens/Store/StoreScreen.h"
#include "screens/Prepare/PrepareClasses.h"
#include "screens/Tiles/TilesClasses.h"
#include "screens/Tutorials/TutorialClasses.h"
#include "screens/Upgrades/ProgressionScreens.h"
#include "ui/Bitmaps/AlbumBitmaps.h"
#include "ui/Bitmaps/AvatarCollection.h"
#include "ui/Bitmaps/BitmapLoader.h"
#include "ui/Bitmaps/CaptainBitmaps.h"
#include "ui/Bitmaps/EmpireBitmaps.h"
#include "ui/Bitmaps/MiningBitmaps.h"
#include "ui/Bitmaps/SheetCollection.h"
#include "ui/Bitmaps/TileCollection.h"
#include "ui/Bitmaps/TitleBitmaps.h"
#include "ui/Bitmaps/VikingCollection.h"
#include "ui/KitClasses.h"
#include "ui/MenuItems/Menu.h"
#include "ui/Title/TitleScreen.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/ConfirmBuy.h"
#include "screens/Empire/EmpireClasses.h"
#include "ui/popups/DebugBar.h"
#include "ui/popups/Dialog.h"
#include "ui/popups/GameInfo.h"
#include "ui/popups/LoadingArea.h"
#include "ui/popups/LoadingBoxSmall.h"
#include "ui/popups/LoadingSpinner.h"
#include "ui/popups/MessageBox.h"
#include "ui/popups/MoreCrystals.h"
#include "ui/popups/RefillScreen.h"
#include "ui/popups/SettingsScreen.h"
#include "ui/popups/SmallClips.h"

namespace rf {

// Ties symbol names to C++ classes, so that ClipLibrary can build the right type when asked by
// name. The tutorial code, for one, asks for "TutorialsBox" and needs that type back. A new screen
// class has to be registered before it is first made.
void RunefellGame::registerClips(ClipLibrary& clips) {
  registerKitClasses(clips);
  registerCardClasses(clips);
  registerDiceClasses(clips);
  registerBattleClasses(clips);
  registerTilesClasses(clips);
  registerEmpireClasses(clips);
  registerPrepareClasses(clips);
  registerTutorialClasses(clips);
  clips.registerClass<MiniGame2>("MiniGame2");
  clips.registerClass<GameAchievements>("GameAchievements");
  clips.registerClass<StoreScreen>("StoreScreen");
  clips.registerClass<StoreItems>("StoreItems");
  clips.registerClass<StoreItem>("StoreItem");
  registerProgressionScreens(clips);
  registerSocialScreens(clips);
  clips.registerClass<TitleScreen>("TitleScreen");
  clips.registerClass<Menu>("Menu");
  // The string is the key and need not match the full C++ name: the menu's items live in their own
  // namespace but are registered without it.
  clips.registerClass<menu::AP>("AP");
  clips.registerClass<menu::Crystal>("Crystal");
  clips.registerClass<menu::Currency>("Currency");
  clips.registerClass<menu::Mastery>("Mastery");
  clips.registerClass<menu::Food>("Food");
  clips.registerClass<menu::PlayerAvatar>("PlayerAvatar");
  clips.registerClass<menu::Cards>("Cards");
  clips.registerClass<menu::Runes>("Runes");
  // This is the menu's item, not the upgrades screen of the same short name, which MainUpgrades
  // makes through Upgrades::kSymbol.
  clips.registerClass<menu::Upgrades>("Upgrades");
  clips.registerClass<menu::Empire>("Empire");
  clips.registerClass<menu::Settings>("Settings");
  clips.registerClass<menu::Shop>("Shop");
  clips.registerClass<menu::Social>("Social");
  clips.registerClass<menu::Highscores>("Highscores");
  clips.registerClass<menu::Album>("Album");
  clips.registerClass<menu::Tutorial>("Tutorial");
  clips.registerClass<menu::GlobalEvent>("GlobalEvent");
  clips.registerClass<menu::DailyQuestGfx>("DailyQuestGfx");
  clips.registerClass<menu::Debug>("Debug");
  clips.registerClass<menu::Achievements>("Achievements");
  clips.registerClass<menu::TownItems>("TownItems");
  clips.registerClass<Dialog>("Dialog");
  clips.registerClass<GameInfo>("GameInfo");
  clips.registerClass<ConfirmBuy>("ConfirmBuy");
  clips.registerClass<MessageBox>("MessageBox");
  clips.registerClass<MoreCrystals>("MoreCrystals");
  clips.registerClass<RefillScreen>("RefillScreen");
  clips.registerClass<LoadingArea>("LoadingArea");
  clips.registerClass<LoadingBoxSmall>("LoadingBoxSmall");
  clips.registerClass<LoadingSpinner>("LoadingSpinner");
  clips.registerClass<SettingsScreen>("SettingsScreen");
  clips.registerClass<DebugBar>("DebugBar");
  // The number is part of the symbol's name, so the string must keep it exactly.
  clips.registerClass<close_btn_side_345>("close_btn_side_345");
  clips.registerClass<fb_share_265>("fb_share_265");
  clips.registerClass<gameInfo_items_281>("gameInfo_items_281");
  clips.registerClass<hitbox_area_77>("hitbox_area_77");
  clips.registerClass<icon_retry_297>("icon_retry_297");
  clips.registerClass<mc_shopBtn_462>("mc_shopBtn_462");
}

// These classes keep their state at class level, where it outlives a game object. Clearing it lets
// a second game in the same process start without the first one's state. A new class with such
// state belongs in this list.
void RunefellGame::resetStatics() {
  LangTool::reset();
  TileCollection::reset();
  SheetCollection::reset();
  VikingCollection::reset();
  AvatarCollection::reset();
  CaptainBitmaps::reset();
  EmpireBitmaps::reset();
  AlbumBitmaps::reset();
  MiningBitmaps::reset();
  TitleBitmaps::reset();
}

RunefellGame::RunefellGame(const Services& services, Stage& stage, ClipLibrary& clips, SaveFolder& saves,
                           bool debugMode)
    : stage_(stage) {
  // The order matters: old state goes first, then the asset service and the clip classes are set,
  // and only then is Main made, which may need them from its constructor on.
  resetStatics();
  BitmapLoader::setService(services.assets);
  registerClips(clips);
  main_ = std::make_shared<Main>(services, saves, debugMode);
  stage_.addChild(main_);
  // The callback reaches Main through this object, so the listener must be gone before main_ is
  // released; the destructor sees to that.
  stage_.on(events::KeyDown, this, "keys", [this](Event& e) { main_->stack.handleKeys(e); });
}

// Closes while Main is still whole and on the stage, then cuts the key listener, then takes Main
// off and lets it go. The asset service is cleared last, so that it is still set while Main is
// being torn down.
RunefellGame::~RunefellGame() {
  close();
  stage_.offOwner(this);
  // The stage was given a shared pointer to Main as well, so resetting main_ alone would not end
  // its life.
  if (main_) stage_.removeChild(main_.get());
  main_.reset();
  BitmapLoader::setService(nullptr);
}

// The reference is to an object held by Main, so it must not be kept beyond this game's life.
SaveStore& RunefellGame::store() { return *main_->gameObj; }

// The destructor calls this too, so a game closed by hand beforehand runs handleClose twice.
void RunefellGame::close() { main_->handleClose(); }

}  // namespace rf
