/*
 * A viking's profession and level decide the glow's tint and how many particles rise in front of
 * it. init compares the viking with the last one: the same GUID with a higher count adds the
 * difference, while another GUID clears the stream and builds it anew. Each particle runs its own
 * tween to the top and reports its arrival, and the handler swaps it for a new one, so the count
 * holds steady.
 */
#include "screens/Particles/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/clips/ClipLibrary.h"
#include "engine/time/Tweens.h"
#include "model/Cards/UnitCard.h"
#include "model/ModelServices.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

struct ProfessionGlow {
  std::string_view profession;
  Rgb color;
};
constexpr ProfessionGlow kGlows[] = {
    {"BERSERKER", 0xBF0000}, {"SHAMAN", 0x04BF00}, {"CHIEFTAIN", 0x385ECC}, {"ROGUE", 0xFFC547}};

constexpr double kDriftRange = 400;  // a whole number from -200 to 199
constexpr double kGlowRise = 1, kGlowFall = 2, kGlowLow = 0.3;

int pickWhole(int n) { return ModelServices::cosmetic().pick(n); }

}  // namespace

Particle::Particle() : particleGraphics(child<MovieClip>("particleGraphics")) {
  stop();
  particleGraphics.stop();
}

void Particle::init(bool doRotate) {
  auto& tweens = *Tweens::current();
  const double drift = x() + pickWhole(static_cast<int>(kDriftRange)) - kDriftRange / 2;
  particleGraphics.setScale(0.7 + pickWhole(7) / 10.0);
  // The time grows with the height, so each particle rises at the same speed: from 316 it takes 20
  // seconds, from 158 it takes 10. The caller must therefore set y before init.
  tweens.to(*this, kRiseUnitsSeconds * y(),
            {.x = drift, .y = 0.0, .owner = this, .onComplete = [this] { dispatch(kRemove); }});
  if (doRotate) tweens.to(particleGraphics, kTurnSeconds, {.rotation = 360.0, .repeat = -1, .owner = this});
}

// The rise runs on the particle and the turn on its graphics, so both targets have to be cleared.
void Particle::dispose() {
  if (auto* tweens = Tweens::current()) {
    tweens->killTweensOf(*this);
    tweens->killTweensOf(particleGraphics);
  }
}

Particles::Particles() : glow(child<MovieClip>("glow")) {
  stop();
  setMask(childPtr("masking"));
}

// Level 1 and below give the base 7. Half of UNIT_LEVEL_MAX adds floor(0.5 * 14) = 7 for 14 in
// all, and the maximum level gives 21.
int Particles::countFor(double level) {
  int count = kBaseCount;
  if (level > 1) count += static_cast<int>(std::floor(level / GAMERULES::UNIT_LEVEL_MAX * kLevelCount));
  return count;
}

void Particles::init(std::shared_ptr<UnitCard> unit) {
  if (!unit) return;
  if (unit->profession == GAMERULES::MOB_PROFESSION_DEFAULT) {
    removeParticles();
    card_ = unit;
    return;
  }
  const int count = countFor(unit->getLevel());
  if (previous_ && previous_->GUID == unit->GUID && count > previousCount_) {
    // Going from 7 to 9 spawns two, below the visible stream, so they join it without popping up
    // in the middle.
    for (int i = previousCount_; i < count; ++i) spawn(true);
  } else if (!(previous_ && previous_->GUID == unit->GUID)) {
    for (const auto& g : kGlows) {
      if (g.profession == unit->profession) glow.setTint(g.color, 1);
    }
    removeParticles();
    card_ = unit;
    for (int i = 0; i < count; ++i) spawn(false);
    pulse();
  }
  previousCount_ = count;
  previous_ = unit;
  card_ = unit;
}

void Particles::spawn(bool fromBottom) {
  if (!card_) return;
  auto p = ClipLibrary::current()->makeAs<Particle>("Particle");
  p->setX(pickWhole(kWidth));
  p->setY(fromBottom ? kBottom + pickWhole(kBottomRange) : kScatterTop + pickWhole(kScatterRange));
  if (p->particleGraphics.hasLabel(card_->profession)) p->particleGraphics.gotoAndStop(card_->profession);
  p->init(card_->profession != "BERSERKER");
  addChild(p);
  p->on(Particle::kRemove, this, &Particles::onParticleRemoved);
  particles_.push_back(p);
  setVisible(true);
}

void Particles::onParticleRemoved(Event& e) {
  auto* done = dynamic_cast<Particle*>(e.target);
  const auto it = std::find_if(particles_.begin(), particles_.end(), [&](const auto& p) { return p.get() == done; });
  if (it == particles_.end()) return;
  // The copy keeps the particle alive after erase drops the list's pointer, as removeChild still
  // needs it.
  auto keep = *it;
  keep->dispose();
  particles_.erase(it);
  removeChild(keep.get());
  spawn(true);
}

// Each tween's end starts the next: from 1 down to 0.3 in two seconds, then up again in one. The
// loop stops when removeParticles kills the glow's tween.
void Particles::pulse() {
  const bool rising = glow.alpha() < 1;
  Tweens::current()->to(glow, rising ? kGlowRise : kGlowFall,
                        {.alpha = rising ? 1.0 : kGlowLow, .owner = this, .onComplete = [this] { pulse(); }});
}

void Particles::removeParticles() {
  setVisible(false);
  for (const auto& p : particles_) {
    p->dispose();
    removeChild(p.get());
  }
  particles_.clear();
  if (auto* tweens = Tweens::current()) tweens->killTweensOf(glow);
}

}  // namespace rf
