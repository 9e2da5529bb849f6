#pragma once
// The captains entry of one small board on the empire overview: the three tribes, each with the
// checkmark of a ladder beaten to its top. A press on a tribe remembers it in `unitSelected` and
// sends the bubbling "SHOW_CAPTAINS", for the owner to open that tribe's ladder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class Player;

class Captains : public MovieClip {
 public:
  static constexpr std::string_view kShowCaptains = "SHOW_CAPTAINS";
  static constexpr std::uint32_t kTribes = 3;

  Captains();

  void init(double boardID, const Player& player);

  // The key of a board's and tribe's ladder state: "2_UNIT3".
  static std::string ladderKey(double boardID, std::string_view tribe);
  // The captains beaten on a ladder, none when the board has not been shown yet.
  static std::optional<std::uint32_t> beaten(const Player& player, double boardID, std::string_view tribe);

  MovieClip& unit(std::uint32_t n);
  std::uint32_t unitSelected = 1;
};

}  // namespace rf
