#pragma once
// A popup over the stage with one card strip, from which the player picks a card, a booster or
// an ally; `selectedCard` holds the item tapped last, announced by "POPUP_SELECTED". Its close
// button sends "CLOSE_WINDOW".
#include <memory>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"
#include "screens/Cards/CardList.h"

namespace rf {

namespace popupEvents {
inline constexpr std::string_view PopupSelected = "POPUP_SELECTED";  // on the popup, not bubbling
inline constexpr std::string_view AllySelected = "ALLY_SELECTED";    // bubbles, from an ally row
}  // namespace popupEvents

class CardListPopup : public MovieClip {
 public:
  static constexpr int kCardColumns = 7;
  static constexpr int kAllyColumns = 9;
  static constexpr double kCardsX = 8 * 0.66;
  static constexpr double kStartWidth = 1280;
  static constexpr double kStartHeight = 264;

  CardListPopup();

  CardList& cardList;
  DisplayObject& arrowMore;
  DisplayObject& closeBtn;
  TextField& extraText;
  DisplayObject& helpSwiper;

  DisplayObject* selectedCard = nullptr;

  void init(const StripItems& cards, std::string_view type = "CARDS");

 private:
  void onPicked(Event& e);
};

}  // namespace rf
