/*
 * Runs two self-renewing loops on a clip that starts hidden: each full turn starts the next, and
 * each pulse schedules another, until removal from the stage stops both and hides the clip again.
 */
#include "screens/GameScreens/IncomeGlow.h"

#include "engine/display/DisplayEvents.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "ui/util/Zoomer.h"

namespace rf {

IncomeGlow::IncomeGlow() {
  stop();
  setVisible(false);
  on(events::RemovedFromStage, this, &IncomeGlow::onRemoved);
}

void IncomeGlow::show() {
  setVisible(true);
  turn();
  Scheduler::current()->delayedCall(kFirstPulseSeconds, this, "pulse", [this] { pulse(); });
}

void IncomeGlow::turn() {
  // Each turn starts from 0 so that the tween to 360 has a full circle to cover.
  setRotation(0);
  Tweens::current()->to(*this, kTurnSeconds, {.rotation = 360.0, .owner = this, .onComplete = [this] { turn(); }});
}

void IncomeGlow::pulse() {
  Zoomer::zoom(*this, true, 1, kPulseScale, kPulseSeconds);
  Scheduler::current()->delayedCall(kPulseEverySeconds, this, "pulse", [this] { pulse(); });
}

void IncomeGlow::onRemoved(Event& e) {
  if (e.target != this) return;
  if (auto* tweens = Tweens::current()) tweens->killTweensOf(*this);
  if (auto* scheduler = Scheduler::current()) scheduler->killDelayedCallsTo(this, "pulse");
  setVisible(false);
}

}  // namespace rf
