#pragma once
// The recommended battle deck: thirty vikings chosen to beat a line-up.
#include <string>
#include <vector>

namespace rf {

class Player;

struct DeckRules {
  // Stops at the vikings there are when the player has fewer than the deck holds.
  static std::vector<std::string> getRecommendedCards(double setupID, const Player& player);
};

}  // namespace rf
