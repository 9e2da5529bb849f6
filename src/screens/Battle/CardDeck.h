#pragma once
// A side's reserve in battle drawn as a stack of card backs: one back for each waiting viking,
// up to six, fanned towards the side's corner of the table.
#include <array>

#include "engine/clips/MovieClip.h"

namespace rf {

class CardDeck : public MovieClip {
 public:
  static constexpr int numCardsTotal = 6;
  static constexpr double buildDistance = 2;
  static constexpr double kShadowX = 3.3;
  static constexpr double kShadowY = -4.6;
  static constexpr double kEnemyTurn = 180;

  CardDeck();

  // Where the top visible back lies, in the stack's units.
  Point getTopCardPosition() const;
  void updateVisibleCards(int n);
  void build(bool player);
  int visibleCards() const { return visible_; }

 private:
  DisplayObject& back(int i) const { return *backs_[static_cast<std::size_t>(i - 1)]; }

  std::array<DisplayObject*, numCardsTotal> backs_{};
  int visible_ = numCardsTotal;
};

}  // namespace rf
