/*
 * Keeps a mark turning by chaining tweens of one revolution, each started when the one before
 * completes, until stop clears the mark.
 */
#include "ui/popups/LoadingSpinner.h"

#include "engine/display/DisplayEvents.h"

namespace rf {

void Turning::start(DisplayObject& mark) {
  stop();
  mark_ = &mark;
  turn();
}

void Turning::turn() {
  auto* tweens = Tweens::current();
  if (!tweens || !mark_) return;
  // The tween goes to an absolute 360, so without this reset the second turn would have no way to
  // go.
  mark_->setRotation(0);
  tween_ = tweens->to(*mark_, kTurnS, {.rotation = 360, .ease = Ease::StrongIn, .onComplete = [this] { turn(); }});
}

void Turning::stop() {
  if (auto* tweens = Tweens::current(); tweens && mark_) tweens->killTweensOf(*mark_);
  mark_ = nullptr;
  tween_ = 0;
}

LoadingSpinner::LoadingSpinner() {
  on(events::AddedToStage, this, "turn", [this](Event& e) {
    if (e.target == this) turning_.start(*this);
  });
  on(events::RemovedFromStage, this, "stop", [this](Event& e) {
    if (e.target == this) turning_.stop();
  });
}

}  // namespace rf
