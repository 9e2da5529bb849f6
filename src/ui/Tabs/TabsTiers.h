#pragma once
// The album's tier selector: three designed items over the tiers they mark. The chosen one is
// opaque, the others transparent (they still take presses); pressing another tier sets
// `selectedType` (1 to 3) and sends "UPDATE".
#include <array>
#include <cstdint>

#include "engine/clips/MovieClip.h"
#include "engine/display/DisplayEvents.h"

namespace rf {

class TabsTiers : public MovieClip {
 public:
  static constexpr int kOptions = 3;

  TabsTiers();

  std::uint32_t selectedType = 1;

 private:
  void onPress(MouseEvent& e);

  std::array<MovieClip*, kOptions> items_{};
};

// The mastery screen's tribe selector: each item holds a picture `item`; the chosen picture
// grows to 0.87 and is opaque, the others go back to their designed scale at 0.75 opacity. Every
// press sets `selectedType` and sends "UPDATE", the chosen tribe's too.
class TabsVikings : public MovieClip {
 public:
  static constexpr int kOptions = 3;
  static constexpr double kChosenScale = 0.87;
  static constexpr double kOtherAlpha = 0.75;
  static constexpr double kTweenSeconds = 0.15;

  TabsVikings();

  std::uint32_t selectedType = 1;
  double defaultScale() const { return defaultScale_; }

 private:
  void onPress(MouseEvent& e);

  std::array<MovieClip*, kOptions> items_{};
  double defaultScale_ = 1;
};

}  // namespace rf
