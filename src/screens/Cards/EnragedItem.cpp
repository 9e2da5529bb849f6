/*
 * Builds a fresh flame clip on each activation, masks it with the background, and takes it down
 * again on deactivation.
 */
#include "screens/Cards/EnragedItem.h"

#include "engine/clips/ClipLibrary.h"
#include "engine/time/Tweens.h"

namespace rf {

EnragedItem::EnragedItem() : bg_(child("bg")) {
  stop();
  bg_.setVisible(false);
}

void EnragedItem::activate() {
  // Drops any earlier flame, so repeated calls don't stack two.
  deactivate();
  flame_ = ClipLibrary::current()->makeAs<MovieClip>("EnragedFlame");
  flame_->setName("flame");
  flame_->setAlpha(0);
  bg_.setVisible(true);
  flame_->setMask(childPtr("bg"));
  addChild(flame_);
  auto& tweens = *Tweens::current();
  tweens.to(*flame_, kTurnSeconds, {.rotation = 360.0, .repeat = -1});
  isActive = true;
  tweens.to(*flame_, kFadeSeconds, {.alpha = 1.0});
}

void EnragedItem::deactivate() {
  if (flame_) {
    // The turn repeats without end, so it has to be killed before the flame is let go.
    if (auto* tweens = Tweens::current()) tweens->killTweensOf(*flame_);
    flame_->setMask(nullptr);
    removeChild(flame_.get());
    flame_.reset();
    bg_.setVisible(false);
  }
  isActive = false;
}

}  // namespace rf
