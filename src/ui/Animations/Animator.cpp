/*
 * Plays an effect clip chosen by a type name and steps it by elapsed time. init looks the type up,
 * puts the clip on its first frame and registers updateFrames, which advances it through
 * showFrame. At the end the clip is removed, unless its effect holds the last frame until a
 * fade-out or a new init. Entering a frame can run a cue that restarts or destroys the animator,
 * so its state is checked again afterwards.
 */
#include "ui/Animations/Animator.h"

#include <cmath>

#include "core/Log.h"
#include "core/Numbers.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"

namespace rf {

namespace {
constexpr std::string_view kLevel = "LEVEL";

constexpr Animator::Effect kEffects[] = {
    {"DAMAGE", "Attack", false, false},
    {"DAMAGE_BERSERKER", "Berserker", false, false},
    {"HEAL", "Heal", false, false},
    {"SWAP", "Swap", false, false},
    {"CHIEFTAIN", "Boost", false, false},
    {"DEATH", "Death", false, false},
    {"LEVEL", "Level", false, true},
    {"UPGRADE", "Upgrade", true, false},
    {"UPGRADE_DEF", "UpgradeDef", true, false},
    {"ANIM_PROFESSION", "Profession", true, true},
    {"ANIM_BERSERKER_FRONT", "BerserkerFront", true, true},
    {"ANIM_SHAMAN_FRONT", "ShamanFront", true, true},
    {"ANIM_CHIEFTAIN_FRONT", "ChieftainFront", true, true},
    {"ANIM_ROGUE_FRONT", "RogueFront", true, true},
};

bool isHit(std::string_view type) { return type == "DAMAGE" || type == "DAMAGE_BERSERKER"; }
}  // namespace

// Returns null for an unknown type; the match is exact.
const Animator::Effect* Animator::effectOf(std::string_view t) {
  for (const auto& e : kEffects) {
    if (e.type == t) return &e;
  }
  return nullptr;
}

Animator::Animator() { stop(); }

Animator::~Animator() {
  // The scheduler may already be gone when the animator is destroyed.
  if (Scheduler* s = Scheduler::current()) s->offFrame(this, &Animator::updateFrames);
}

void Animator::init(std::string_view newType, bool rotate) {
  _t = -1;
  dt = 0;
  frameCount = 0;
  type = newType;
  const Effect* effect = effectOf(type);
  if (!effect) {
    log::warn("Animator: no effect clip for type \"" + type + "\"");
    return;
  }
  if (effect->stopsRunning) {
    killAnimation();
  } else {
    // An earlier clip would otherwise stay on screen, never stepped again.
    removeClip();
  }
  auto clip = std::dynamic_pointer_cast<MovieClip>(ClipLibrary::current()->make(effect->clip));
  if (!clip) return;
  clip->on(animationEvents::FadeOut, this, &Animator::onFadeOut);
  if (isHit(type)) {
    clip->setPosition(kHitX, kHitY);
    if (!rotate) {
      // Negating both scales turns the clip by half a circle.
      clip->setScaleX(-clip->scaleX());
      clip->setScaleY(-clip->scaleY());
    }
  }
  clip->gotoAndStop(1);
  addChild(clip);
  targetAnimation = clip;
  // Holds milliseconds per frame, not frames per second: a clip at 24 gives 1000 / 24 = 41.67, so
  // 42.
  fps = toU32(roundHalfUp(1000 / clip->fps()));
  numFrames = static_cast<std::uint32_t>(clip->totalFrames());
  Scheduler& s = *Scheduler::current();
  _t = s.now();
  s.onFrame(this, &Animator::updateFrames);
}

void Animator::updateFrames() {
  // A very fast clip can round to 0 milliseconds, which must not become a divisor.
  if (!targetAnimation || fps == 0) return;
  double now = Scheduler::current()->now();
  dt += now - _t;
  _t = now;
  auto steps = static_cast<std::uint32_t>(std::floor(dt / fps));
  if (steps == 0) return;
  frameCount += steps;
  // The remainder is kept so that no time is lost: at 42 ms a frame, 100 ms makes 2 steps and
  // leaves 16.
  dt = std::fmod(dt, static_cast<double>(fps));
  if (frameCount >= numFrames) {
    auto alive = lifetimeToken();  // a cue's hearer may remove and destroy this animator
    showFrame(static_cast<int>(numFrames));
    if (alive.expired()) return;
    const Effect* effect = effectOf(type);
    // A held clip stays registered; later steps come back here and find no frame left to enter.
    if (targetAnimation && !(effect && effect->holdsLast)) killAnimation();
    return;
  }
  showFrame(static_cast<int>(frameCount));
}

// Enters each frame between the one shown and `frame`, so that a cue on a skipped frame runs.
void Animator::showFrame(int frame) {
  // This copy keeps the clip alive even if a cue removes it.
  auto clip = targetAnimation;
  auto alive = lifetimeToken();
  for (int f = clip->currentFrame() + 1; f <= frame; ++f) {
    clip->gotoAndStop(f);
    // The token is tested first, because targetAnimation cannot be read once the animator is
    // destroyed.
    if (alive.expired() || clip != targetAnimation) return;
  }
}

void Animator::onFadeOut(Event&) {
  if (!targetAnimation) return;
  double seconds = type == kLevel ? kLevelFadeSeconds : kFadeSeconds;
  Tweens::current()->to(*targetAnimation, seconds,
                        {.alpha = 0.0, .owner = this, .onComplete = [this] { killAnimation(); }});
}

// Sends no event, so init can replace a clip without announcing a finished level.
void Animator::removeClip() {
  if (Scheduler* s = Scheduler::current()) s->offFrame(this, &Animator::updateFrames);
  if (targetAnimation) removeChild(targetAnimation.get());
  targetAnimation.reset();
}

void Animator::killAnimation() {
  removeClip();
  // Dispatched last, when the clip is already detached, so a listener may start another effect.
  if (type == kLevel) dispatch(animationEvents::LevelComplete, true);
}

}  // namespace rf
