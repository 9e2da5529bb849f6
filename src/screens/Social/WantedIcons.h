#pragma once
// A player's wanted level as five icons, with the bonus a raid on that player pays: the wanted
// part and the part for the raid's difficulty, shown as "+N%".
#include <cstdint>

#include "engine/clips/MovieClip.h"

namespace rf {

class WantedIcons : public MovieClip {
 public:
  static constexpr std::uint32_t kIcons = 5;
  static constexpr std::uint32_t kBonusColor = 0xF4C32E;
  static constexpr std::uint32_t kNoBonusColor = 0x2D1008;

  WantedIcons();
  void init(std::uint32_t level, bool hideBonus = false, std::uint32_t difficulty = 0);
  // The bonus in per cent for a wanted level and a difficulty.
  static double bonusPercent(std::uint32_t level, std::uint32_t difficulty);
};

}  // namespace rf
