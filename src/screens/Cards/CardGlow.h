#pragma once
// The coloured glow round a card: it pulses for as long as the card is shown (a won card in the
// income reveal), or flashes once and fades. Its colour says what kind of card lies under it.
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class CardGlow : public MovieClip {
 public:
  static constexpr double kRiseSeconds = 1;
  static constexpr double kFallSeconds = 2;
  static constexpr double kLowAlpha = 0.2;
  static constexpr double kFlashDelay = 0.5;
  static constexpr double kFlashSeconds = 0.3;

  CardGlow();

  void show(std::string_view glowType, bool doAnimate = true);

  static Rgb colorOf(std::string_view glowType);

 private:
  void pulse();
  void onRemoved(Event& e);
};

}  // namespace rf
