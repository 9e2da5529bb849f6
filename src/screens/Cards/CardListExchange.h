#pragma once
// The card exchange: the player's spare vikings in a strip, and a row of four slots below. A tap
// on a spare flies a copy of it into the next free slot; a tap on a chosen card puts it back at
// the front of the strip. With four chosen the exchange button lights up; the document class
// hears the buttons and trades the four for one new card.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "screens/Cards/CardList.h"

namespace rf {

class CardGraphics;
class Player;
class UnitCard;

// The row of chosen cards: up to four views side by side, each sending the bubbling
// "CARD_SELECTED" on a press.
class ExchangeRow : public MovieClip {
 public:
  static constexpr double kSlotOverlap = 9.6;
  static constexpr std::size_t kSlots = 4;

  ExchangeRow();

  std::vector<std::shared_ptr<CardGraphics>> slots;

  void initExchange(const std::vector<std::shared_ptr<UnitCard>>& chosen, const Player* player);
  // The x of slot `n` within the row, for a view of the given width.
  static double slotX(std::size_t n, double viewWidth);
};

class CardListExchange : public MovieClip {
 public:
  static constexpr double kFlySeconds = 0.25;
  static constexpr double kSlotY = 485.25;
  static constexpr double kRevealSeconds = 0.25;
  static constexpr std::size_t kChoice = 4;

  CardListExchange();

  CardList& cardList;
  ExchangeRow& cardsPlaced;
  MovieClip& exchangeBtn;
  DisplayObject& helpBtn;
  DisplayObject& closeBtn;

  Player* player = nullptr;
  StripItems allCards;
  std::vector<std::shared_ptr<UnitCard>> selectedCards;
  std::shared_ptr<UnitCard> selectedCard;
  bool isRestored = false;
  std::vector<std::shared_ptr<CardGraphics>> animatingCards;

  void init(const StripItems& views, Player* owner);
  void refreshLists();

 private:
  void choose(Event& e);
  void giveBack(Event& e);
  void revealSlot();
  void onRemoved(Event& e);
};

}  // namespace rf
