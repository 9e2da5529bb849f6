/*
 * Runs two looping hints as chains of tweens, where each tween's completion starts the next. A
 * loop ends when its tween is killed, since the completion that would continue it then no longer
 * comes. Both stop when their own clip leaves the stage.
 */
#include "ui/MenuItems/Hints.h"

#include "engine/display/DisplayEvents.h"
#include "engine/time/Tweens.h"

namespace rf {

HelpSwiper::HelpSwiper() : fingerGraphics(child("fingerGraphics")) {
  stop();
  setVisible(false);
  setMouseEnabled(false);
  setMouseChildren(false);
  on(events::RemovedFromStage, this, &HelpSwiper::onRemovedFromStage);
}

void HelpSwiper::show() {
  setVisible(true);
  swipe();
}

void HelpSwiper::swipe() {
  // Each round starts again from 0; with the delay a round takes 0.35 + 1.66 = 2.01 seconds.
  fingerGraphics.setX(0);
  Tweens::current()->to(fingerGraphics, kSwipeSeconds,
                        {.x = kSwipeTo,
                         .ease = Ease::StrongOut,
                         .delay = kSwipeDelaySeconds,
                         .owner = this,
                         .onComplete = [this] { swipe(); }});
}

void HelpSwiper::hide() {
  auto& tweens = *Tweens::current();
  // Ends the swipe loop before the fade starts on the same object.
  tweens.killTweensOf(fingerGraphics);
  tweens.to(fingerGraphics, kHideSeconds, {.alpha = 0.0, .owner = this, .onComplete = [this] {
                                             Tweens::current()->killTweensOf(fingerGraphics);
                                             setVisible(false);
                                           }});
}

void HelpSwiper::onRemovedFromStage(Event& e) {
  // Reacts only to the clip's own removal, not to an event from another target.
  if (e.target != this) return;
  Tweens::current()->killTweensOf(fingerGraphics);
  setVisible(false);
}

ArrowPulsating::ArrowPulsating() {
  stop();
  on(events::RemovedFromStage, this, &ArrowPulsating::onRemovedFromStage);
  pulse();
}

void ArrowPulsating::pulse() {
  if (stopped_) return;
  auto& tweens = *Tweens::current();
  tweens.killTweensOf(*this);
  // The scale tells which half comes next: at 1 it rests and grows to 1.25, at anything else it
  // shrinks back to 1. A full cycle takes 0.5 + 0.3 + 0.5 = 1.3 seconds.
  if (scaleX() == 1) {
    tweens.to(
        *this, kGrowSeconds,
        {.scale = kGrownScale, .delay = kRestSeconds, .owner = this, .onComplete = [this] { pulse(); }});
  } else {
    tweens.to(*this, kShrinkSeconds, {.scale = 1.0, .owner = this, .onComplete = [this] { pulse(); }});
  }
}

void ArrowPulsating::onRemovedFromStage(Event& e) {
  if (e.target != this) return;
  // Never cleared, so putting the arrow back on the stage does not restart it.
  stopped_ = true;
  Tweens::current()->killTweensOf(*this);
}

}  // namespace rf
