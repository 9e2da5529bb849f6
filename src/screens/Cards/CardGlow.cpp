/*
 * Runs one alpha animation at a time on a tinted clip: an endless pulse whose steps start one
 * another, or a single delayed fade.
 */
#include "screens/Cards/CardGlow.h"

#include "engine/display/DisplayEvents.h"
#include "engine/time/Tweens.h"

namespace rf {
namespace {

struct GlowColor {
  std::string_view kind;
  Rgb color;
};
constexpr GlowColor kColors[] = {
    {"BOOSTER_0", 0xCC3636}, {"BOOSTER_1", 0xCC3636}, {"BOOSTER_2", 0xCC3636}, {"PROFESSION", 0xCCBA38},
    {"TIER", 0xCC38CA},      {"CHIEFTAIN", 0x387BFE}, {"SHAMAN", 0x08E900},    {"BERSERKER", 0xA50102},
    {"ROGUE", 0xC19329},
};
constexpr Rgb kDefaultColor = 0x36CC44;

}  // namespace

CardGlow::CardGlow() {
  stop();
  setVisible(false);
  on(events::RemovedFromStage, this, &CardGlow::onRemoved);
}

Rgb CardGlow::colorOf(std::string_view glowType) {
  for (const auto& c : kColors) {
    if (c.kind == glowType) return c.color;
  }
  return kDefaultColor;
}

// Earlier tweens are killed first, so a new pulse or flash does not fight an old one over alpha.
// The flash waits 0.5 s and fades for 0.3 s, ending 0.8 s after the call.
void CardGlow::show(std::string_view glowType, bool doAnimate) {
  setTint(colorOf(glowType), 1);
  setVisible(true);
  auto& tweens = *Tweens::current();
  tweens.killTweensOf(*this);
  if (doAnimate) {
    pulse();
    return;
  }
  tweens.to(*this, kFlashSeconds, {.alpha = 0.0, .delay = kFlashDelay, .owner = this});
}

// The current alpha picks the direction: at 1 it falls to 0.2 in 2 s, and from 0.2 it rises to 1
// in 1 s, a 3 s cycle.
void CardGlow::pulse() {
  const bool rising = alpha() < 1;
  Tweens::current()->to(*this, rising ? kRiseSeconds : kFallSeconds,
                        {.alpha = rising ? 1.0 : kLowAlpha, .owner = this, .onComplete = [this] { pulse(); }});
}

void CardGlow::onRemoved(Event& e) {
  // Only the glow's own removal counts, not an event that comes from another target.
  if (e.target != this) return;
  if (auto* tweens = Tweens::current()) tweens->killTweensOf(*this);
  setVisible(false);
}

}  // namespace rf
