#pragma once
// The message dialog: a title, a message and an OK button over a dimming backdrop. A press on OK
// or on the backdrop sends the bubbling "NULLIFY" and the document class removes it. It ignores
// presses for its first half second on stage, so the press that opened it cannot close it.
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "ui/popups/PopupKit.h"

namespace rf {

class TextField;

class Dialog : public MovieClip {
 public:
  static constexpr double kFadeS = 0.2;
  static constexpr double kOpenFadeS = 0.3;

  Dialog();

  // Title in title case, message with the first "[X]", "[Y]", "[Z]" filled by the given values.
  void show(std::string_view titleKey, std::string_view textKey, std::string_view x = {}, std::string_view y = {},
            std::string_view z = {});
  // Only the dialog's own content dims nothing below (another box dims already).
  void clearBackdrop();

  TextField& titleText();
  TextField& feedbackText();

 private:
  popup::TextRoom room_;
};

}  // namespace rf
