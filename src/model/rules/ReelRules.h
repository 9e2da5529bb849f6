#pragma once
// The faces of the spinning reel that the income reveal turns over a won card: vikings of the
// won card's origin and three boosters. The faces are plain card records; the card views that
// show them are made by the reveal. Their draws come from the cosmetic source.
#include <memory>
#include <string_view>
#include <vector>

namespace rf {

class Card;
class UnitCard;
class BoosterCard;

struct ReelFace {
  std::shared_ptr<Card> card;
  bool showAttack = true;  // the viking faces of the won card's own tier hide their attack
};

struct ReelRules {
  // Eight professions' faces for each tribe of the origin ("ALL" gives all three), then one
  // face a tier up below tier 3.
  static std::vector<ReelFace> getSpinningVikings(double tier, std::string_view type);
  // Three different boosters from a pool of 36.
  static std::vector<ReelFace> getSpinningBoosters();
};

}  // namespace rf
