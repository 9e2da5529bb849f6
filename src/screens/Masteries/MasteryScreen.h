#pragma once
// The mastery screen: the free mastery points, three tribe selectors and for the chosen tribe
// four mastery rows of eight levels each. A level costs its number in points; a press on a row
// that can be bought raises the player's level at once, refills the screen and sends the
// bubbling "UPDATE_MASTERY" with the row as target, for the owner to announce and save.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class Player;
class Tabs;

// Eight dots, the first `level` of them lit.
class Dots : public MovieClip {
 public:
  static constexpr std::uint32_t kCount = 8;
  void init(std::uint32_t level);
};

namespace mastery {

// One mastery of one tribe: its name, dots, and the button with the cost of the next level.
class Item : public MovieClip {
 public:
  static constexpr std::string_view kUpdateMastery = "UPDATE_MASTERY";

  Item();

  void init(Player& player, std::string_view kind, std::size_t position, std::uint32_t tribe);

  std::string masteryType;
  std::uint32_t masteryUnit = 1;
  bool canBuy() const { return canBuy_; }
  std::uint32_t cost() const { return cost_; }

 private:
  void buy();

  Player* player_ = nullptr;
  bool canBuy_ = false;
  std::uint32_t cost_ = 0;
};

}  // namespace mastery

class MasteryScreen : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "masteries_screen";

  MasteryScreen();

  void init(Player& player);
  mastery::Item& row(std::string_view kind);
  // The level field's name: "masteryUNIT2_MORALE".
  static std::string levelName(std::uint32_t tribe, std::string_view kind);

  Tabs& tabs;
  std::uint32_t selectedViking = 1;

 private:
  Player* player_ = nullptr;
};

}  // namespace rf
