/*
 * Keeps the id of the cloud's drift, so that pausing and resuming act on that one tween.
 */
#include "screens/Tiles/Cloud.h"

namespace rf {

Cloud::Cloud() {
  stop();
  setMouseEnabled(false);
  setMouseChildren(false);
}

void Cloud::move() {
  auto* tweens = Tweens::current();
  if (!tweens) return;
  // The time is fixed, not the speed: from x 3762 to -630 is 4392 units in 40 seconds, about 110 a
  // second, and a cloud starting further left drifts slower.
  tween_ = tweens->to(*this, kMoveSeconds,
                      {.x = kEndX, .ease = Ease::Linear, .owner = this, .onComplete = [this] { dispatch(kRemoveCloud); }});
}

void Cloud::pauseMove() {
  if (auto* tweens = Tweens::current()) tweens->pause(tween_);
}

void Cloud::resumeMove() {
  if (auto* tweens = Tweens::current()) tweens->resume(tween_);
}

}  // namespace rf
