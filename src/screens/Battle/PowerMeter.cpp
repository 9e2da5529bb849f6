/*
 * init turns a power value into one of eleven frames and, at POWER_TARGET, starts the glow and an
 * endless pulse of the burst. activatePower stops that pulse, flares the burst and empties the
 * meter. The glow's alpha is the state they share: init takes its full branch only while it is 0.
 */
#include "screens/Battle/PowerMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Tweens.h"
#include "screens/Battle/UltiAnimation.h"

namespace rf {

PowerMeter::PowerMeter() {
  stop();
  progress().gotoAndStop(1);
  glow().setAlpha(0);
  veil().setVisible(false);
}

MovieClip& PowerMeter::progress() const { return child<MovieClip>("progress"); }
DisplayObject& PowerMeter::glow() const { return child<MovieClip>("gfx").child("active"); }
UltiAnimation& PowerMeter::burst() const { return child<UltiAnimation>("animation"); }
DisplayObject& PowerMeter::veil() const { return child("tint"); }

void PowerMeter::init(double power, bool doAnimate) {
  oldPower = power;
  auto& tweens = *Tweens::current();
  // Once the glow has left 0, another call at full power skips this branch and lands on frame 11
  // below, so no second pulse starts.
  if (power == POWER_TARGET && glow().alpha() == 0) {
    glow().setVisible(true);
    tweens.to(glow(), kGlowSeconds, {.alpha = 1.0, .owner = this});
    progress().gotoAndStop(kFullFrame);
    if (!doAnimate) return;
    auto& b = burst();
    b.reset();
    tweens.killTweensOf(b);
    tweens.to(b, kGlowSeconds, {.alpha = 1.0, .owner = this, .onComplete = [this] { pulse(true); }});
    return;
  }
  // A power of 130 gives 6.5 steps and so frame 7; 199 still gives frame 10.
  const int frame = static_cast<int>(std::floor(power / POWER_TARGET * kSteps)) + 1;
  progress().gotoAndStop(std::clamp(frame, 1, kFullFrame));
}

// Each fade starts the opposite one, until the burst's tweens are killed.
void PowerMeter::pulse(bool down) {
  Tweens::current()->to(burst(), kPulseSeconds,
                        {.alpha = down ? kPulseLowAlpha : 1.0, .owner = this, .onComplete = [this, down] {
                           pulse(!down);
                         }});
}

void PowerMeter::activatePower() {
  auto& tweens = *Tweens::current();
  tweens.killTweensOf(burst());
  glow().setVisible(false);
  burst().animate();
  // A fade-in still running would lift the alpha again after it is set to 0.
  tweens.killTweensOf(glow());
  oldPower = 0;
  glow().setAlpha(0);
  progress().gotoAndStop(1);
}

void PowerMeter::disable() {
  setMouseEnabled(false);
  setMouseChildren(false);
  veil().setVisible(true);
}

void PowerMeter::enable() {
  setMouseEnabled(true);
  setMouseChildren(true);
  veil().setVisible(false);
}

}  // namespace rf
