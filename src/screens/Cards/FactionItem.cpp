/*
 * Spins two flame rings by a chain of tweens in which the end of the fast turn starts the next
 * round. The active_ flag records that the rings are wanted, apart from whether they are turning
 * now: leaving the stage stops the tweens but keeps the flag, and coming back starts them again.
 */
#include "screens/Cards/FactionItem.h"

#include "engine/display/DisplayEvents.h"
#include "engine/time/Tweens.h"

namespace rf {

FactionItem::FactionItem() : flameFast(child<MovieClip>("flameFast")), flameSlow(child<MovieClip>("flameSlow")) {
  gotoAndStop(1);
  flameFast.setVisible(false);
  flameSlow.setVisible(false);
  on(events::AddedToStage, this, &FactionItem::onAdded);
  on(events::RemovedFromStage, this, &FactionItem::onRemoved);
}

void FactionItem::activate() {
  active_ = true;
  flameFast.setVisible(true);
  flameSlow.setVisible(true);
  turn();
}

void FactionItem::deactivate() {
  active_ = false;
  stopFlames();
}

// Each turn of the fast ring starts the slow one again, so the two drift against each other.
void FactionItem::turn() {
  auto& tweens = *Tweens::current();
  flameFast.setRotation(0);
  flameSlow.setRotation(0);
  tweens.to(flameFast, kFastSeconds, {.rotation = -360.0, .owner = this, .onComplete = [this] { turn(); }});
  tweens.to(flameSlow, kSlowSeconds, {.rotation = -360.0, .owner = this});
}

void FactionItem::stopFlames() {
  flameFast.setVisible(false);
  flameSlow.setVisible(false);
  if (auto* tweens = Tweens::current()) {
    // Killing the fast ring's tween also ends the chain, since its completion is what calls
    // turn().
    tweens->killTweensOf(flameFast);
    tweens->killTweensOf(flameSlow);
  }
}

void FactionItem::onAdded(Event& e) {
  if (e.target == this && active_) activate();
}

void FactionItem::onRemoved(Event& e) {
  if (e.target == this) stopFlames();
}

}  // namespace rf
