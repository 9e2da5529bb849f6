/*
 * Shows another player's profile and passes the ally actions chosen there to the online part.
 * showUser puts up an empty screen, initProfile can fill it from the picked list row, and fill
 * completes it from the profile reply. The player concerned is held in the online part as
 * targetUser, which retries and ally requests read at the moment they run. Changes to friendships
 * are remembered on the screen itself and refresh the social screen when it closes.
 */
#include "app/MainSocialUser.h"

#include "app/Main.h"
#include "app/online/OtherPlayers.h"
#include "engine/clips/ClipLibrary.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Empire/EmpireScreen.h"
#include "screens/Social/UserItems.h"
#include "screens/Tiles/Collection.h"
#include "screens/Social/UserScreen.h"
#include "ui/popups/LoadingBoxSmall.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

constexpr std::string_view kScreenName = "userScreen";
constexpr std::string_view kSocialScreen = "socialScreen";
constexpr std::string_view kEmpireScreen = "empireScreen";
constexpr std::string_view kCloseButton = "closeBtn";
constexpr std::uint32_t kTutorialTaskRequest = 3;
// Each string serves as the event name, as the listener key and as the request kind passed on to
// the online part.
constexpr const char* kAllyActions[] = {"REQUEST_FRIEND", "ACCEPT_FRIEND", "REMOVE_FRIEND", "REMOVE_REQUEST"};

}  // namespace

bool MainSocialUser::isOpen() const { return userScreen && m_.isShown(kScreenName); }

void MainSocialUser::showUser() {
  if (isOpen()) m_.removeChild(userScreen.get());
  auto screen = std::dynamic_pointer_cast<UserScreen>(ClipLibrary::current()->make(UserScreen::kSymbol));
  if (!screen) return;
  screen->setName(std::string(kScreenName));
  screen->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideUser(&e); });
  screen->on(LoadingBoxSmall::kRetry, this, "retry", [this](Event&) { m_.online.loadUser(m_.online.targetUser.GUID); });
  for (const char* kind : kAllyActions) {
    screen->on(kind, this, kind, [this, k = std::string(kind)](Event&) {
      updateUserRequests(k);
      // Of the four actions only a new request counts towards the tutorial task.
      if (k == "REQUEST_FRIEND") sendFriendRequest();
    });
  }
  screen->on("VIEW_EMPIRE", this, "empire", [this](Event& e) { viewUserEmpire(&e); });
  screen->on("SOUND_TAP", this, "tap", [this](Event&) { m_.audio.playTapSound(); });
  m_.raids.listenTo(*screen);
  popup::onPress(*screen, "helpBtn", this, "help", [this] { showHelpUser(); });
  popup::label(screen->child<MovieClip>("empireBtn"), "textValue", "#empire");
  // Stored before the reset, because resetUserScreen works through this pointer and does nothing
  // without it.
  userScreen = screen;
  resetUserScreen();
  m_.addChild(screen);
  // A help box still open, such as the social screen's first-time help, stays over the profile.
  if (auto help = m_.childPtrByName("gameInfo")) m_.addChild(help);
  m_.stack.updateBg();
}

void MainSocialUser::initProfile(const PickedRow& row) {
  if (userScreen) userScreen->initProfile(row);
}

void MainSocialUser::resetUserScreen() {
  if (userScreen) userScreen->reset();
}

void MainSocialUser::hideUser(Event*) {
  if (isOpen()) {
    m_.removeChild(userScreen.get());
    // The flag lives on the screen, so it has to be read before the pointer is dropped below. It
    // is acted on only when the screen was still shown.
    if (userScreen->updateUsers) {
      userScreen->updateUsers = false;
      m_.social.refreshSocial();
    }
  }
  userScreen = nullptr;
}

void MainSocialUser::showHelpUser(Event*) {
  m_.audio.playTapSound();
  m_.popups.showGameInfo("USER");
}

void MainSocialUser::updateUserRequests(const std::string& kind) {
  if (!userScreen) return;
  userScreen->disableButtons();
  userScreen->updateType = kind;
  // Only these two change who is a friend, so only they call for a refresh of the social screen on
  // closing. Sending or withdrawing a request does not.
  if (kind == "ACCEPT_FRIEND" || kind == "REMOVE_FRIEND") userScreen->updateUsers = true;
  m_.online.updateUserRequests(kind, m_.online.targetUser.GUID);
  m_.online.checkSocialEvents();
  resetUserScreen();
}

void MainSocialUser::sendFriendRequest(Event*) { m_.tutorials.checkCompletedTutorial(kTutorialTaskRequest); }

void MainSocialUser::fill(const social::OtherPlayer& other) {
  // A reply that arrives after the screen was closed is ignored, and TARGET_PLAYER in the save
  // stays as it was.
  if (!isOpen() || !other.player || !m_.player) return;
  m_.save.set("TARGET_PLAYER", other.player);
  m_.save.flush();
  UserScreen::Profile p;
  p.isPublic = other.isPublic;
  p.isFriend = other.isFriend;
  p.requestSent = other.requestSent;
  p.requestIncoming = other.requestReceived;
  p.highscores = other.resultsPublic;
  // Each side is measured against the limit for its own level. If getFriendsMax gives 10, then 10
  // friends count as full and 9 do not.
  p.friendsMaxed = m_.online.numFriends >= GAMERULES::getFriendsMax(m_.player->getLevel());
  p.playerFriendsMaxed = other.numFriends >= GAMERULES::getFriendsMax(other.player->getLevel());
  p.hasTiles = other.numTiles > 0;
  p.hasInvasionTile = other.hasInvasionTile;
  p.numRaids = other.raidsToday;
  userScreen->init(*m_.player, other.player, p);
}

void MainSocialUser::errorLoading() {
  if (userScreen) userScreen->errorLoading();
}

void MainSocialUser::viewUserEmpire(Event*) {
  // Needs the loaded targetPlayer as well as the open screen, so a tap before the profile has
  // arrived does nothing.
  if (!isOpen() || !m_.online.targetPlayer) return;
  m_.empire.showEmpire(true);
}

void MainSocialUser::showUserEmpire(Event*) {
  // Goes on only while the game is in the other player's view and the empire screen has been made.
  if (!m_.isUser || !m_.empire.empireScreen) return;
  m_.board.hideBoard();  // their board and the menu bar that came with it
  if (auto* close = m_.getChildByName(kCloseButton)) close->setVisible(false);
  m_.stack.open(m_.empire.empireScreen, kEmpireScreen);
}

// Changes visibility only, so both screens keep their place and content for the way back. A screen
// that is not on the stage is skipped.
void MainSocialUser::showOnlineScreens(bool visible) {
  for (auto name : {kScreenName, kSocialScreen}) {
    if (auto* screen = m_.getChildByName(name)) screen->setVisible(visible);
  }
}

}  // namespace rf
