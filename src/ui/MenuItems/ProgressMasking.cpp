/*
 * Turns a value and its maximum into a number of pins, then adds or removes child clips to match.
 * An immediate change is finished within setProgress, while animated growth goes through
 * animationStep, which queues itself on the Scheduler until the counter meets its target. Pins are
 * added in order of angle, so the count alone tells which pin comes next and which goes first.
 */
#include "ui/MenuItems/ProgressMasking.h"

#include <cmath>

#include "core/Numbers.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/time/Scheduler.h"

namespace rf {

ProgressMasking::ProgressMasking() { stop(); }

void ProgressMasking::setProgress(double value, double maximum, std::string_view size, bool arc,
                                  bool animated) {
  maximum_ = maximum;
  size_ = size;
  arc_ = arc;
  animated_ = animated;
  // A drawing still under way gives way to the new one, from the pins already shown.
  Scheduler::current()->killDelayedCallsOf(this);
  if (current_ >= 0) current_ = numChildren();

  if (value <= 0) {
    for (int i = 0; i < static_cast<int>(std::max(0.0, current_)); ++i) removeChildAt(0);
    current_ = 0;
    return;
  }
  // A ring without a maximum counts as full; far beyond it the surplus is bounded.
  double share = maximum > 0 ? value / maximum : 1;
  // Half of the maximum gives 90 pins and one more for an unfinished ring, 91; as an arc that is
  // halved to 45.5 and rounded up to 46.
  double pins = std::floor(std::min(share, kMaxCircles) * kPinsPerCircle);
  if (value < maximum || arc) pins += 1;
  if (arc) pins = roundHalfUp(pins / 2);
  newCount_ = pins;
  const int target = static_cast<int>(pins);
  const int present = current_ < 0 ? 0 : static_cast<int>(current_);

  // Shrinking is done at once even when animation is asked for; only growth is drawn in steps.
  if (!animated || target < present) {
    if (target < present) {
      removeTopPinsTo(target);
    } else {
      for (int n = present; n < target; ++n) addPin(n);
    }
    current_ = pins;
    return;
  }
  animCounter_ = present;
  animTarget_ = target;
  Scheduler::current()->delayedCall(kStepSeconds, this, &ProgressMasking::animationStep);
}

void ProgressMasking::animationStep() {
  if (animCounter_ >= animTarget_) {
    current_ = newCount_;
    return;
  }
  // The pin number is read when the call runs, and the counter has moved on before the next step
  // tests it.
  Scheduler::current()->delayedCall(kStepSeconds, this, "pin", [this] {
    addPin(animCounter_++);
    animationStep();
  });
}

void ProgressMasking::addPin(int n) {
  auto made = ClipLibrary::current()->make(kPinSymbol);
  auto pin = std::dynamic_pointer_cast<MovieClip>(made);
  if (!pin) return;
  if (size_ == kLarge) {
    pin->stop();
  } else {
    pin->gotoAndStop(size_);
  }
  pin->setRotation(n * kDegreesPerPin + (arc_ ? kArcTurn : 0));
  addChild(pin);
}

void ProgressMasking::removeTopPinsTo(int count) {
  while (numChildren() > count) removeChildAt(numChildren() - 1);
}

}  // namespace rf
