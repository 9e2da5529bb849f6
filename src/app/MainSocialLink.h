#pragma once
// The social network link's share of the document class: its small menu, signing in and out,
// what a new sign-in pays and tells the game server, app invites, and whether the uploads carry
// the full backup. Sharing is offered by the reward popups and does nothing.
#include <memory>
#include <string>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class FBMenu;

class MainSocialLink : public Lifetime {
 public:
  static constexpr double kStatusDelayS = 0.5;
  static constexpr double kEmpireDelayS = 1;

  explicit MainSocialLink(Main& main) : m_(main) {}

  // Wires the service's events and hands over the application id, when it is supported.
  void start();

  void showFacebook(Event* event = nullptr);
  void hideFacebook(Event* event = nullptr);
  void checkFbLogin(Event* event = nullptr);
  void loginFacebook();
  void logoutFacebook();
  void inviteFriendsFacebook(Event* event = nullptr);
  bool storeFacebook() const;
  bool signedIn() const;

  void fb_session_opened();
  void fb_session_closed();
  void fb_session_error();
  void fb_session_cancelled();
  void fb_requestPermissionsHandler(const std::string& message);

  void checkSharingLevel(Event* event = nullptr);
  void checkSharingEvent(Event* event = nullptr);
  void checkSharingContest(Event* event = nullptr);
  void checkSharingRaid(Event* event = nullptr);
  void checkSharing(const std::string& kind);

  std::shared_ptr<FBMenu> facebookScreen;
  EventDispatcher* shareTargetButton = nullptr;

 private:
  void endSignIn();

  Main& m_;
};

}  // namespace rf
