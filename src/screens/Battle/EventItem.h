#pragma once
// The floating label that rises over a card view when something happens to its card: damage,
// a heal, a dodge, morale, a rogue's gold, a swap. It runs to its end by itself and then sends
// the bubbling "NULLIFY", on which its owner removes it.
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class TextField;

class EventItem : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "battle_event_item";
  static constexpr double kX = 93.75;
  static constexpr double kY = 114;
  static constexpr double kShadowAlpha = 0.7;
  static constexpr double kShadowOffset = 1.5;
  static constexpr Rgb kHealColor = 0x08EB00;
  static constexpr Rgb kBerserkerColor = 0xF4C32E;
  static constexpr double kHiddenSeconds = 0.5;
  static constexpr double kPopSeconds = 0.2;
  static constexpr double kBackSeconds = 0.1;
  static constexpr double kHoldSeconds = 0.7;
  static constexpr double kFadeSeconds = 0.35;
  static constexpr double kFadeY = 37;
  static constexpr double kWordSeconds = 1;
  static constexpr double kMoraleSeconds = 1.5;
  static constexpr double kPopScale = 1.33;
  static constexpr double kBerserkerPopScale = 1.4;
  static constexpr double kRogueBgX = -71.05;
  static constexpr double kRogueBgY = -21.05;

  EventItem();

  void init(std::string_view text, std::string_view kind);

  TextField& valueText;
  TextField& valueTextShadow;
  TextField& valueTextRight;
  TextField& valueTextRightShadow;
  TextField& valueTextSmall;
  TextField& valueTextSmallShadow;

 private:
  void pop(double scale);
  void fadeOut(double delay);
};

}  // namespace rf
