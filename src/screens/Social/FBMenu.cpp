/*
 * Labels the menu and shows the state it is given, without keeping the sign-in itself. The one
 * button press handled here is the visit, passed on through onVisit when that is set.
 */
#include "screens/Social/FBMenu.h"

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "engine/time/Tweens.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {

FBMenu::FBMenu() {
  popup::label(*this, "headerText", "#facebook");
  popup::label(child<MovieClip>("inviteBtn"), "textValue", "#facebook_invite");
  popup::label(child<MovieClip>("visitBtn"), "textValue", "#facebook_visit");
  auto& message = child("messageBox");
  message.setAlpha(0);
  message.setMouseEnabled(false);
  // Starts as signed out, which gives the login button its first text and dims the invite button.
  setSignedIn(false);
  child("visitBtn").on(events::MouseDown, this, "visit", [this](Event&) {
    if (onVisit) onVisit();
  });
  on(events::RemovedFromStage, this, "fadeOut", [this](Event&) {
    // The fade begins as the menu leaves, so the old message does not greet the next opening at
    // full strength.
    if (auto* tweens = Tweens::current()) tweens->to(child("messageBox"), kFadeS, {.alpha = 0, .owner = this});
  });
}

void FBMenu::setSignedIn(bool signedIn) {
  popup::label(child<MovieClip>("loginBtn"), "textValue", signedIn ? "#log_out" : "#log_in");
  child<MovieClip>("inviteBtn").child("tint").setVisible(!signedIn);
}

void FBMenu::showMessage(std::string_view key, bool) {
  auto& message = child<MovieClip>("messageBox");
  popup::label(message, "textValue", key);
  if (auto* tweens = Tweens::current()) {
    tweens->to(message, kFadeS, {.alpha = 1, .owner = this});
  } else {
    // Without a tween engine the message appears at once.
    message.setAlpha(1);
  }
}

}  // namespace rf
