#pragma once
// The document class: the stage's root clip, made once per run. It owns the shared state of the
// game (the player, the settings, the save store, the current board's tiles, the open screens
// and the long-running timers) and one share a subject, each a class of its own working on that
// state: audio, saving, lifecycle, the screen stack, start-up, tutorial tasks, popups, invasion
// points, paid items, level-ups, and the shares of the board, battle and online play.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/BoardScouting.h"
#include "app/MainAds.h"
#include "app/MainAlbum.h"
#include "app/BoardShare.h"
#include "app/MainAudio.h"
#include "app/MainBack.h"
#include "app/MainBattle.h"
#include "app/MainBoard.h"
#include "app/MainCards.h"
#include "app/MainCaptains.h"
#include "app/MainEmpire.h"
#include "app/MainIncome.h"
#include "app/MainInvasionPoints.h"
#include "app/MainLevels.h"
#include "app/MainLifecycle.h"
#include "app/MainMasteries.h"
#include "app/MainMining.h"
#include "app/MainNotifications.h"
#include "app/MainOnline.h"
#include "app/MainOnlineAnalytics.h"
#include "app/MainPopups.h"
#include "app/MainProgression.h"
#include "app/MainPurchases.h"
#include "app/MainRetake.h"
#include "app/MainSave.h"
#include "app/MainScreens.h"
#include "app/MainRaid.h"
#include "app/MainRestore.h"
#include "app/MainSocial.h"
#include "app/MainSocialHighscores.h"
#include "app/MainSocialProfile.h"
#include "app/MainSocialUser.h"
#include "app/MainSocialLink.h"
#include "app/MainStore.h"
#include "app/MainStartup.h"
#include "app/MainTile.h"
#include "app/MainTileInvasion.h"
#include "app/MainTraining.h"
#include "app/MainTutorial.h"
#include "app/MainTutorials.h"
#include "app/MainUpgrades.h"
#include "app/ScreenFields.h"
#include "core/Value.h"
#include "engine/clips/MovieClip.h"
#include "engine/services/Services.h"
#include "engine/time/Timer.h"

namespace rf {

class SaveFolder;
class SaveStore;
class Player;
class Settings;
class FriendObject;
class RaidObject;
class Menu;
class LoadingArea;
class FPSCounter;
class DebugBar;

class Main : public MovieClip, public ScreenFields {
 public:
  static constexpr std::string_view kSymbol = "Main";
  static inline Main* instance = nullptr;
  static constexpr std::uint32_t numTutorials = 8;

  // The names of the four save stores (settings of the build).
  struct StoreNames {
    std::string live = "runefell";
    std::string test = "runefell_test";
    std::string debug = "runefell_debug";
    std::string restored = "runefell_restored";
  };

  Main(const Services& services, SaveFolder& saves, bool debugMode = false);
  ~Main() override;

  void initMain();
  // The game is ending: once play has started the game and the date are saved, in a battle too,
  // so that time already played is not credited again at the next start.
  void handleClose();

  Services services;
  SaveFolder& saves;
  StoreNames storeNames;

  // The shell's own state.
  bool isAndroid = true;
  std::string pref;
  bool debugMode = false;
  bool useAnalytics = true;
  std::string publicKey;
  SaveStore* gameObj = nullptr;
  std::shared_ptr<Player> player;
  std::shared_ptr<Settings> settings;
  double boardID = 1;
  Value boardTiles{ValueMap{}};
  std::vector<std::shared_ptr<FriendObject>> friendObjects;
  std::vector<std::shared_ptr<RaidObject>> raidObjects;
  std::vector<std::string> friendIDs;
  double maxXP = 0;
  std::int32_t currentLvlPlayer = 0;
  bool isActive = false;
  bool initReady = false;
  bool isRestoring = false;
  bool penaltyActive = false;
  double penaltySeconds = 0;
  double apTick = 0;
  double maxSeconds = 480;
  double currentApCost = 8;
  std::string trainingID;
  std::uint32_t trainingTimeLeft = 0;
  std::string tutorialStep;
  std::vector<std::string> menuChildren;
  std::shared_ptr<Menu> menu;
  std::shared_ptr<LoadingArea> loadingArea;
  std::shared_ptr<FPSCounter> fpsCounter;
  std::shared_ptr<DebugBar> debugBar;
  bool debug_win = false;
  bool debug_select = false;
  std::unique_ptr<Timer> globalTimer;
  std::unique_ptr<Timer> partnerTimer;
  std::unique_ptr<Timer> apTimer;
  std::unique_ptr<Timer> penaltyTimer;
  std::unique_ptr<Timer> scoutingTimer;
  std::unique_ptr<Timer> trainingTimer;

  // State the other subjects keep that the shell reads.
  bool isBattle = false;
  bool isCaptain = false;
  bool isRaiding = false;
  bool isUser = false;
  bool boardActive = true;
  bool facebookActive = false;
  bool showAds = true;
  std::string currentItem;
  std::uint32_t currentPrice = 0;
  std::string raidStatus;

  // The shares, one a subject.
  MainAudio audio{*this};
  MainSave save{*this};
  MainLifecycle lifecycle{*this};
  MainScreens stack{*this};
  MainStartup startup{*this};
  MainTutorials tutorials{*this};
  MainTutorial tutorial{*this};  // the guided tutorial
  MainPopups popups{*this};
  MainInvasionPoints points{*this};
  MainProgression progression{*this};
  MainAds ads{*this};
  MainAlbum album{*this};
  MainNotifications notifications{*this};
  MainUpgrades upgrades{*this};
  MainTraining training{*this};
  MainMasteries masteries{*this};
  MainPurchases purchases{*this};
  MainLevels levels{*this};
  MainMining mining{*this};
  MainStore storefront{*this};
  MainBoard board{*this};
  BoardShare boardView{*this};  // the board view, its tiles and its gestures
  BoardScouting scouting{*this};
  MainTile tiles{*this};  // the tile panel
  MainTileInvasion invasion{*this};
  MainRetake retake{*this};
  MainEmpire empire{*this};
  MainCaptains captains{*this};
  MainBack back{*this};
  MainIncome income{*this};  // the income event
  MainBattle battle{*this};
  MainCards cards{*this};
  MainOnline online{*this};
  MainOnlineAnalytics analytics{*this};
  MainSocialLink link{*this};  // the social network
  MainSocial social{*this};
  MainSocialUser user{*this};  // another player's profile
  MainSocialProfile profile{*this};
  MainSocialHighscores highscores{*this};
  MainRaid raids{*this};
  MainRestore restore{*this};

  void wireMenu();

  // Whether a child of this display name is on the list.
  bool isShown(std::string_view name) const { return getChildByName(name) != nullptr; }
};

}  // namespace rf
