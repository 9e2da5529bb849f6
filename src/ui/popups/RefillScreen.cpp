/*
 * Runs one endless tween on the buy button and keeps its id, so a second zoom replaces the first
 * and leaving the stage ends it.
 */
#include "ui/popups/RefillScreen.h"

#include "engine/display/DisplayEvents.h"

namespace rf {

RefillScreen::RefillScreen() {
  on(events::RemovedFromStage, this, "stopPulse", [this](Event& e) {
    // A repeat of -1 never completes, so the pulse has to be killed here.
    if (e.target != this || !pulse_) return;
    if (auto* tweens = Tweens::current()) tweens->kill(pulse_);
    pulse_ = 0;
  });
}

void RefillScreen::zoom() {
  auto* tweens = Tweens::current();
  if (!tweens) return;
  if (pulse_) tweens->kill(pulse_);
  pulse_ = tweens->to(child("buyBtn"), kPulseS,
                      {.scaleX = kPulseScale, .scaleY = kPulseScale, .ease = Ease::SineInOut, .repeat = -1, .yoyo = true});
}

}  // namespace rf
