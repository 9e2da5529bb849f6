/*
 * Pulses a clip by enlarging it at once and tweening it back, with each tween's completion
 * deciding whether another pulse follows. All parameters sit in gState, so the callback needs no
 * captures.
 */
#include "ui/util/Zoomer.h"

#include "engine/display/DisplayObject.h"
#include "engine/time/Tweens.h"

namespace rf {
namespace {

struct State {
  DisplayObject* target = nullptr;
  std::weak_ptr<const void> life;
  double baseX = 1, baseY = 1, pulseScale = 1, seconds = 0, repeat = 0;
  int pulses = 0;
};
State gState;

}  // namespace

int Zoomer::pulses() { return gState.pulses; }

void Zoomer::zoom(DisplayObject& clip, bool originalScale, double repeat, double scale, double seconds) {
  const double baseX = originalScale ? 1 : clip.scaleX();
  const double baseY = originalScale ? 1 : clip.scaleY();
  if (!(repeat > 0)) return;
  gState = {&clip, clip.lifetimeToken(), baseX, baseY, baseX * scale, seconds, repeat, 0};
  pulse();
}

void Zoomer::pulse() {
  // The token is checked before the raw pointer is used, since the clip may be destroyed between
  // pulses.
  if (!gState.target || gState.life.expired()) return;
  ++gState.pulses;
  auto& clip = *gState.target;
  clip.setScaleX(gState.pulseScale);
  clip.setScaleY(gState.pulseScale);
  auto* tweens = Tweens::current();
  // Without a tween engine the base scales return at once and no further pulse follows.
  if (!tweens) {
    clip.setScaleX(gState.baseX);
    clip.setScaleY(gState.baseY);
    return;
  }
  tweens->to(clip, gState.seconds, {.scaleX = gState.baseX, .scaleY = gState.baseY, .ease = Ease::SineIn,
                                    .onComplete = [] {
                                      // With a repeat of 1.5, 1 < 1.5 starts a second pulse and 2
                                      // < 1.5 ends the series.
                                      if (gState.pulses < gState.repeat) pulse();
                                    }});
}

}  // namespace rf
