#pragma once
// Two hints over the card strips. `HelpSwiper` shows a finger that swipes left again and again
// from show() to hide(). `ArrowPulsating` pulses from its creation until it first leaves the
// stage.
#include "engine/clips/MovieClip.h"

namespace rf {

class HelpSwiper : public MovieClip {
 public:
  static constexpr double kSwipeDelaySeconds = 0.35;
  static constexpr double kSwipeSeconds = 1.66;
  static constexpr double kSwipeTo = -140;
  static constexpr double kHideSeconds = 0.3;

  HelpSwiper();

  DisplayObject& fingerGraphics;

  void show();
  void hide();

 private:
  void swipe();
  void onRemovedFromStage(Event& e);
};

class ArrowPulsating : public MovieClip {
 public:
  static constexpr double kRestSeconds = 0.5;
  static constexpr double kGrowSeconds = 0.3;
  static constexpr double kShrinkSeconds = 0.5;
  static constexpr double kGrownScale = 1.25;

  ArrowPulsating();

 private:
  void pulse();
  void onRemovedFromStage(Event& e);
  bool stopped_ = false;
};

}  // namespace rf
