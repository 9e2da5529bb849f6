/*
 * animate puts the burst in its start look, drops any tween still on it, then grows, turns and
 * fades it; the end callback restores scale and rotation for the next use.
 */
#include "screens/Battle/UltiAnimation.h"

#include "engine/time/Tweens.h"

namespace rf {

UltiAnimation::UltiAnimation() {
  stop();
  setAlpha(0);
  setMouseEnabled(false);
  setMouseChildren(false);
}

void UltiAnimation::reset() {
  setRotation(0);
  setScale(1);
}

void UltiAnimation::animate() {
  reset();
  setAlpha(kBurstAlpha);
  auto& tweens = *Tweens::current();
  tweens.killTweensOf(*this);
  tweens.to(*this, kBurstSeconds,
            {.scale = kBurstScale, .rotation = kBurstRotation, .alpha = 0.0, .owner = this, .onComplete = [this] {
               setAlpha(0);
               reset();
             }});
}

}  // namespace rf
