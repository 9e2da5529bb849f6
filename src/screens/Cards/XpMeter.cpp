/*
 * Maps a level and its experience to a number and a gauge frame, and plays a fading pulse that the
 * badge owns. One pulse exists at a time: a new one removes the one before it.
 */
#include "screens/Cards/XpMeter.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/time/Tweens.h"
#include "model/NumberText.h"

namespace rf {

XpMeter::XpMeter() : bg(child<MovieClip>("bg")), lvlText(child<TextField>("lvlText")) {
  gotoAndStop(1);
  bg.stop();
}

int XpMeter::gaugeFrame(double gain, double target) {
  const double ratio = target > 0 ? gain / target : 0;
  // Written as a negation so that NaN, which fails every comparison, also gives the empty gauge.
  if (!(ratio >= 0)) return 1;
  // Gain 50 of 100 gives 0.5 x 18 = 9, so frame 10; gain 150 of 100 gives 27, held at 18, so frame
  // 19. The limit comes before the cast, which could not hold a huge ratio.
  return static_cast<int>(std::min(roundHalfUp(ratio * (kFrames - 1)), double{kFrames - 1})) + 1;
}

void XpMeter::init(const PlayerLevel& level) {
  lvlText.setText(numberText(level.lvl));
  gotoAndStop(gaugeFrame(level.gain, level.target));
}

void XpMeter::animate() {
  killAnimation();
  pulse_ = ClipLibrary::current()->makeAs<MovieClip>("XpAnimation");
  addChild(pulse_);
  auto* made = pulse_.get();
  Tweens::current()->to(*pulse_, kPulseSeconds, {.alpha = 0.0, .delay = kPulseDelay, .owner = this,
                                                 .onComplete = [this, made] {
                                                   if (pulse_.get() != made) return;
                                                   removeChild(made);
                                                   pulse_.reset();
                                                 }});
}

void XpMeter::killAnimation() {
  if (!pulse_) return;
  pulse_->stop();
  if (auto* tweens = Tweens::current()) tweens->killTweensOf(*pulse_);
  removeChild(pulse_.get());
  pulse_.reset();
}

void XpMeter::showCover(const PlayerLevel&, const PlayerLevel&) {}

}  // namespace rf
