#pragma once
// The reserve drawer of a battle: a strip of the player's reserve vikings in battle look that
// slides down over the battle area and back up. It is also where a reserve is picked for a swap,
// with each viking marked when its tribe beats the enemy it would face.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class CardGraphics;
class CardList;
class Player;
class UnitCard;

class CardListBattle : public MovieClip {
 public:
  static constexpr double kSlideSeconds = 0.4;
  static constexpr double kCardsPerScreen = 7;
  static constexpr double kStripHeight = 240;  // a row of battle views above the frame's lower band

  CardListBattle();

  CardList& cardList;
  CardGraphics* selectedCard = nullptr;
  double hiddenY = 0;
  double shownY = 0;
  bool isShown = false;
  const Player* player = nullptr;

  void init(const std::vector<std::shared_ptr<UnitCard>>& reserve, const Player* owner);
  void toggle();
  void show();
  void hide();
  void toggleFactions(bool active, std::string_view tribe = "-1");

  // The views of the strip, in order.
  std::vector<CardGraphics*> views() const;

 private:
  void slideTo(double y, double seconds);
  void onCardSelected(Event& e);

  double height_ = 0;  // the drawer's height at creation: the length of a full slide
};

}  // namespace rf
