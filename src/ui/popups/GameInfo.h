#pragma once
// The help box: a title, a text, an optional illustration page and a close button over a dimming
// backdrop. A press on close or on the backdrop sends "CLOSE_WINDOW" and then "NULLIFY", both
// bubbling. Like the dialog it ignores presses for its first half second on stage.
#include <functional>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class TextField;

class GameInfo : public MovieClip {
 public:
  static constexpr double kFadeS = 0.2;
  static constexpr double kOpenFadeS = 0.3;
  // Without an illustration the panel closes round its text, from the designed height down to
  // kMinPanelHeight; kTextTop and kTextBottom are the margins of the text inside the panel.
  static constexpr double kMinPanelHeight = 220;
  static constexpr double kTextTop = 62;
  static constexpr double kTextBottom = 48;
  // The types with an illustration page in `items`, labelled with the type.
  static constexpr std::string_view kIllustrated[] = {"INVASION_OBJECTIVES", "AVATARS", "SAME_TRIBE", "WEAKNESS",
                                                      "SWAP", "DECK_MANY", "RECOMMENDED", "BOOSTER", "CHEST",
                                                      "POWER"};

  GameInfo();

  void showInfo(std::string_view type);
  // Translated title in title case and text with its placeholders filled; or, untranslated, both
  // texts as they stand.
  void show(std::string_view header, std::string_view text, std::string_view x, std::string_view y,
            std::string_view z, bool translate);
  void clearBackdrop();
  // A box opened over another help box keeps the designed frame, as the one below it does, so
  // that the stack lies exactly one over the other. Called before `show`.
  void keepFrame() { keepFrame_ = true; }

  TextField& title();
  TextField& infoText();
  const std::string& shownPage() const { return page_; }

  // What fills a page whose pictures are live views (a sample card, a full meter): the layer that
  // owns those views installs it for its page.
  using PageFiller = std::function<void(MovieClip& items)>;
  static void setPageFiller(std::string_view page, PageFiller fill);

 private:
  void fitToText();

  std::string page_;
  bool keepFrame_ = false;
};

}  // namespace rf
