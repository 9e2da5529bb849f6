#pragma once
// The detail window of one viking, opened from the card collection: the card drawn large, its
// statistics and profession bonus, the equipment panel, renaming, and while the viking is weak
// the cure (crystals or a video). A sell button and a hide switch are built but stay hidden.
// The box only reports by named events; the document class saves, pays and redraws.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"

namespace rf {

class ArmoryBox;
class CardGraphics;
class ButtonSell;
class CheckBox;
class Player;
class UnitCard;

namespace cardBoxEvents {
inline constexpr std::string_view EditName = "EDIT_NAME";
inline constexpr std::string_view SaveName = "SAVE_NAME";
inline constexpr std::string_view InvalidName = "INVALID_NAME";
inline constexpr std::string_view ResetName = "RESET_NAME";
inline constexpr std::string_view CureCard = "CURE_CARD";
inline constexpr std::string_view CureCardAdvert = "CURE_CARD_ADVERT";
inline constexpr std::string_view CardHidden = "CARD_HIDDEN";
inline constexpr std::string_view Sell = "SELL";
inline constexpr std::string_view SellDeck = "SELL_DECK";
inline constexpr std::string_view MoreCards = "MORE_CARDS";
inline constexpr std::string_view UpdateSelected = "UPDATE_SELECTED";
inline constexpr std::string_view MoreCardsSelect = "MORE_CARDS_SELECT";
inline constexpr std::string_view NoDeckSlots = "NO_DECK_SLOTS";
}  // namespace cardBoxEvents

class CardBox : public MovieClip {
 public:
  static constexpr double kLongBonusChars = 14;
  static constexpr double kLongBonusY = -2.3;
  static constexpr double kBonusPlateMargin = 18;  // above and below the bonus's lines, together
  static constexpr double kIconPulseDelay = 1;
  // A healthy viking's box has no cure row: the rename button moves under the statistics, the
  // gold up under the card, and the panel ends below them.
  static constexpr double kHealthyPanelHeight = 500;
  static constexpr Point kHealthyRename = {540, 446};
  static constexpr double kHealthyGoldY = 470;

  CardBox();

  CardGraphics& cardGfx;
  ArmoryBox& armoryBox;
  MovieClip& cureBtn;
  DisplayObject& cureBtnHelp;
  DisplayObject& armoryBtnHelp;
  TextField& freeText;
  TextField& statsText;
  TextField& statsTextExtra;
  MovieClip& nameBtn;
  TextField& nameBtnText;
  CheckBox& hiddenBox;
  ButtonSell& sellBtn;

  std::shared_ptr<UnitCard> card;
  bool inDeck = false;
  Player* player = nullptr;
  bool hasCards = false;
  bool deckFull = false;
  std::string editMode = "DEFAULT";

  void init(std::shared_ptr<UnitCard> unit, Player* owner);
  void refresh();
  // The deck switch: no control calls it.
  void switchDeck();

  // The lines the statistics show, for the unit of this player.
  static std::string classBonusText(const UnitCard& unit, const Player* player);
  static std::string statsLines(UnitCard& unit, const Player* player);
  TextField& nameField();

 private:
  struct Placed {
    DisplayObject* child;
    Point designed;
  };
  void layOut(bool weak);
  void rename();
  void sell();
  void onNameKey(Event& e);
  void onNameFocusOut(Event& e);
  void pulseIcon(std::string_view iconName);
  void writeStats();

  std::vector<Placed> placed_;
  double panelHeight_ = 0;

  TextField* nameListened_ = nullptr;
};

}  // namespace rf
