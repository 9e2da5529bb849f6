/*
 * Turns the social network service's events into changes of the save, the small menu and the
 * loading screen. The login button leads through checkFbLogin to signing in or out, but the
 * outcome is applied only when the service reports it to one of the session handlers. Those
 * handlers finish in endSignIn, which clears the facebookActive lock that loginFacebook sets. The
 * LOGGED_IN entry in the save tells a new sign-in from a session that was already known, and only
 * a new one shows a message, may pay the reward and schedules uploads.
 */
#include "app/MainSocialLink.h"

#include "app/Main.h"
#include "core/Log.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/time/Scheduler.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Social/FBMenu.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

constexpr std::string_view kMenuName = "facebookScreen";
constexpr std::string_view kLoggedIn = "LOGGED_IN";
constexpr std::string_view kFirstLogin = "FB_FIRST_LOGIN";
constexpr std::string_view kFacebookID = "facebookID";
constexpr std::string_view kFacebookName = "facebookName";
constexpr std::string_view kAnonymous = "ANONYMOUS";
constexpr double kFullBackupLevel = 10;
const std::vector<std::string> kReadPermissions = {"public_profile", "user_friends"};

}  // namespace

void MainSocialLink::start() {
  auto* social = m_.services.social;
  if (!social || !social->supported()) return;
  // The handler is in place before the service starts, so an event raised during the start is not
  // missed.
  social->onEvent = [this](const SocialEvent& e) {
    switch (e.kind) {
      case SocialEventKind::SignedIn: fb_session_opened(); break;
      case SocialEventKind::SignedOut: fb_session_closed(); break;
      case SocialEventKind::SignInCancelled: fb_session_cancelled(); break;
      case SocialEventKind::SignInError: fb_session_error(); break;
      // Handled as a failed sign-in, which releases the lock, and then logged. The other two
      // permission outcomes are only logged and leave the lock alone.
      case SocialEventKind::PermissionsError:
        fb_session_error();
        fb_requestPermissionsHandler(e.message);
        break;
      case SocialEventKind::PermissionsDone:
      case SocialEventKind::PermissionsCancelled: fb_requestPermissionsHandler(e.message); break;
      // No share dialog is ever shown, so its outcomes change nothing.
      case SocialEventKind::DialogDone:
      case SocialEventKind::DialogCancelled:
      case SocialEventKind::DialogError: break;
    }
  };
  if (!social->start(m_.services.settings.socialAppId)) log::warn("the social network could not be started");
}

// Gives false for an absent or unsupported service, so code behind a true result may use the
// service pointer without a check of its own.
bool MainSocialLink::signedIn() const {
  const auto* social = m_.services.social;
  return social && social->supported() && social->signedIn();
}

void MainSocialLink::showFacebook(Event*) {
  m_.audio.playTapSound();
  if (!m_.services.social || !m_.services.social->supported()) {
    m_.popups.showFeedbackDialog("#facebook", "#device_text");
    m_.stack.updateBg();
    return;
  }
  if (facebookScreen && m_.isShown(kMenuName)) m_.removeChild(facebookScreen.get());
  auto menu = std::dynamic_pointer_cast<FBMenu>(ClipLibrary::current()->make(FBMenu::kSymbol));
  if (!menu) return;
  menu->setName(std::string(kMenuName));
  popup::onPress(*menu, "loginBtn", this, "login", [this] { checkFbLogin(); });
  popup::onPress(*menu, "inviteBtn", this, "invite", [this] { inviteFriendsFacebook(); });
  menu->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideFacebook(&e); });
  menu->onVisit = [this] {
    if (m_.services.web && !m_.services.settings.socialPageUrl.empty()) {
      m_.services.web->open(m_.services.settings.socialPageUrl);
    }
  };
  menu->setSignedIn(signedIn());
  // fb_session_opened can call this by itself, also during the intro or splash. The menu is then
  // added but kept invisible.
  menu->setVisible(!m_.isShown("introScreen") && !m_.isShown("splash"));
  facebookScreen = menu;
  m_.addChild(menu);
  m_.stack.updateBg();
}

// The pointer is dropped even when the menu is no longer on the stage; handlers that test
// facebookScreen then skip it.
void MainSocialLink::hideFacebook(Event*) {
  if (facebookScreen && m_.isShown(kMenuName)) m_.removeChild(facebookScreen.get());
  facebookScreen = nullptr;
}

void MainSocialLink::checkFbLogin(Event*) {
  if (signedIn()) {
    logoutFacebook();
    return;
  }
  m_.social.hideSocial();
  // endSignIn takes this loading screen away again, whichever way the sign-in ends.
  if (m_.isAndroid) m_.board.showLoadingScreen("FACEBOOK", true);
  loginFacebook();
}

void MainSocialLink::loginFacebook() {
  // Only one attempt runs at a time: a second tap before the service has answered returns here.
  if (m_.facebookActive) return;
  m_.facebookActive = true;
  try {
    m_.services.social->signIn(kReadPermissions);
  } catch (const std::exception&) {
    // No event may follow a thrown error, so the error handler is called directly; otherwise the
    // lock would stay set and block later attempts.
    fb_session_error();
  }
}

// Changes nothing in the save or menu itself; that happens in fb_session_closed when the service
// reports the sign-out.
void MainSocialLink::logoutFacebook() { m_.services.social->signOut(); }

void MainSocialLink::fb_session_opened() {
  auto* social = m_.services.social;
  // The first id found is kept, and later sign-ins do not replace it. An empty id is not stored,
  // so the next opened session tries again.
  if (!m_.save.has(kFacebookID)) {
    const std::string id = social->userId();
    if (!id.empty()) {
      m_.save.set(kFacebookID, id);
      m_.save.set(kFacebookName, m_.isAndroid ? social->userName() : std::string(kAnonymous));
      m_.save.flush();
    }
  }
  if (facebookScreen) facebookScreen->setSignedIn(true);
  // A session reported while the save already says yes skips the message, reward and uploads, and
  // goes straight to endSignIn and the board.
  if (m_.save.get(kLoggedIn).text() != keys::Yes) {
    m_.save.set(kLoggedIn, std::string(keys::Yes));
    m_.save.flush();
    if (!facebookScreen || !m_.isShown(kMenuName)) showFacebook();
    std::string_view message = "#facebook_message3";
    // Only the presence of this entry counts, not its value. Signing out does not remove it, so a
    // second sign-in shows #facebook_message3 and pays no crystals.
    if (!m_.save.has(kFirstLogin)) {
      m_.save.set(kFirstLogin, std::string(keys::No));
      if (m_.player) m_.player->crystals += GAMERULES::FACEBOOK_REWARD;
      ModelServices::reportResource("crystals", static_cast<std::int32_t>(GAMERULES::FACEBOOK_REWARD));
      m_.save.saveGame();
      message = "#facebook_reward2";
      m_.analytics.design("Facebook:Linked");
    }
    if (facebookScreen) facebookScreen->showMessage(message, true);
    // The two uploads are staggered, the status after 0.5 seconds and the empire after 1. Without
    // a scheduler neither is sent.
    if (Scheduler* s = Scheduler::current()) {
      s->delayedCall(kStatusDelayS, this, "status", [this] { m_.online.sendFacebookSQL(); });
      s->delayedCall(kEmpireDelayS, this, "empire", [this] { m_.online.sendEmpireSQL(); });
    }
  }
  endSignIn();
  m_.board.showBoard();
}

void MainSocialLink::fb_session_closed() {
  // Emptying the entry makes the next opened session count as a new sign-in.
  m_.save.set(kLoggedIn, Value{});
  m_.save.flush();
  if (facebookScreen) {
    facebookScreen->showMessage("#facebook_message1", false);
    facebookScreen->setSignedIn(false);
  }
  endSignIn();
}

void MainSocialLink::fb_session_error() {
  if (facebookScreen && m_.isShown(kMenuName)) facebookScreen->showMessage("#facebook_message2", false);
  endSignIn();
}

void MainSocialLink::fb_session_cancelled() { endSignIn(); }

void MainSocialLink::fb_requestPermissionsHandler(const std::string& message) {
  if (!message.empty()) log::info("social network permissions: " + message);
}

void MainSocialLink::endSignIn() {
  m_.facebookActive = false;
  m_.board.hideLoadingScreen();
}

void MainSocialLink::inviteFriendsFacebook(Event*) {
  if (!signedIn()) return;
  m_.services.social->showInvite(m_.services.settings.storeUrl);
}

// Any one condition is enough: a signed-out player at level 10 qualifies, while one at level 9
// does so only in debug mode.
bool MainSocialLink::storeFacebook() const {
  return signedIn() || (m_.player && m_.player->getLevel() >= kFullBackupLevel) || m_.debugMode;
}

void MainSocialLink::checkSharingLevel(Event* e) {
  // Kept as a plain pointer that owns nothing; a call without an event clears it.
  shareTargetButton = e ? e->target : nullptr;
  checkSharing("LEVEL");
}
void MainSocialLink::checkSharingEvent(Event* e) {
  shareTargetButton = e ? e->target : nullptr;
  checkSharing("EVENT");
}
void MainSocialLink::checkSharingContest(Event* e) {
  shareTargetButton = e ? e->target : nullptr;
  checkSharing("CONTEST");
}
void MainSocialLink::checkSharingRaid(Event* e) {
  shareTargetButton = e ? e->target : nullptr;
  checkSharing("RAID");
}
// Sharing is offered but never shown.
void MainSocialLink::checkSharing(const std::string&) {}

}  // namespace rf
