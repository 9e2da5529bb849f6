#pragma once
// The small menu of the social network link: signing in or out, inviting friends (dimmed while
// signed out, when it does nothing) and a visit of the game's page. Its message line fades in
// with each message and out again when the menu leaves the stage.
#include <functional>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class FBMenu : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "FBMenu";
  static constexpr double kFadeS = 0.5;

  FBMenu();

  // The login button's text and the invite button's dimming follow the sign-in.
  void setSignedIn(bool signedIn);
  // The key's text in the message line, faded in; the flag has no effect.
  void showMessage(std::string_view key, bool success = true);

  std::function<void()> onVisit;
};

}  // namespace rf
