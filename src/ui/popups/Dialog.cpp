/*
 * Shows a translated title and message, and asks to be closed when the button or the backdrop is
 * pressed. The constructor measures the message's room before show changes the text, and each show
 * centres within that same room.
 */
#include "ui/popups/Dialog.h"

#include "engine/text/TextField.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {

Dialog::Dialog() : room_(popup::roomOf(feedbackText())) {
  popup::fadeIn(*this, kFadeS);
  popup::label(*this, "lang_ok", "#ok");
  for (const char* control : {"closeBtn", "bg"}) {
    popup::onPress(*this, control, this, "close", [this] { dispatch(popup::kNullify, true); });
  }
  popup::gateInput(*this);
}

TextField& Dialog::titleText() { return popup::field(*this, "titleText"); }
TextField& Dialog::feedbackText() { return popup::field(*this, "feedbackText"); }

void Dialog::show(std::string_view titleKey, std::string_view textKey, std::string_view x, std::string_view y,
                  std::string_view z) {
  LangTool::translate(titleKey, titleText(), true, false, true);
  LangTool::translate(textKey, feedbackText());
  // The values go in before centring, since they can change the height of the text.
  popup::fillField(feedbackText(), x, y, z);
  popup::centreIn(feedbackText(), room_);
  popup::fadeIn(*this, kOpenFadeS);
}

// Only the opacity changes; the backdrop keeps its close handler.
void Dialog::clearBackdrop() { child("bg").setAlpha(0); }

}  // namespace rf
