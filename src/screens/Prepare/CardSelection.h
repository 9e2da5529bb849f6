#pragma once
// One round's offer of the battle preparation: two or three vikings side by side, of which the
// player taps one. The tapped view and its viking are kept for the screen, which is told by
// "CARD_SET".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"

namespace rf {

class CardGraphics;
class Player;
class UnitCard;

class CardSelection : public MovieClip {
 public:
  static constexpr double kPulseScale = 1.125;
  static constexpr double kPulseSeconds = 0.5;

  CardSelection();

  CardGraphics& card0;
  CardGraphics& card1;
  CardGraphics& card2;
  TextField& headerText;

  std::vector<std::string> cards;
  std::shared_ptr<UnitCard> selectedCard;
  CardGraphics* selectedGraphics = nullptr;

  void initCards(const std::vector<std::string>& ids, const Player& player);
  // Draws the eye to the offer: each shown slot jumps up and eases back.
  void pulse();

 private:
  void onSelected(Event& e);
  std::array<CardGraphics*, 3> slots_;
  std::array<Point, 3> home_;
};

}  // namespace rf
