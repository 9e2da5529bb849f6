/*
 * Moves a hidden strip by tweens and shows its position through two copies of one picture behind a
 * mask. init or initRetake must come first, since spin does nothing without a strip. A spin loops
 * over whole strip lengths until beginStop replaces the loop with a last run to the target. Each
 * spin closes in endSpin, reached from that last tween, from beginStop directly, or from
 * terminateSpin when the safety timer or a caller cuts it short.
 */
#include "ui/Slots/SlotsSingle.h"

#include <cmath>

#include "engine/clips/ClipLibrary.h"
#include "engine/render/CpuRenderer.h"
#include "engine/time/Scheduler.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {
constexpr std::string_view kAttack = "ATTACK";
constexpr std::string_view kEffect = "EFFECT";
constexpr std::string_view kBlessing = "BLESSING";
constexpr double kSecondsPerSlot = 0.1;
constexpr double kEffectLoopSeconds = 0.8;
constexpr double kLongAttackLoopSeconds = 1.125;
constexpr std::uint32_t kLongAttack = 10;
constexpr std::uint32_t kMiddleAttack = 8;

struct StopDelay {
  std::string_view type;
  double ms;
};
constexpr StopDelay kStopDelays[] = {{"DEFAULT", 750}, {"EFFECT", 2100}, {"BLESSING", 1000}};
constexpr double kOtherStopDelayMs = 750;
}  // namespace

double SlotsSingle::loopSeconds(std::string_view type, std::uint32_t n) {
  if (type == kEffect) return kEffectLoopSeconds;
  // An attack over 9 slots takes 0.9 s a turn by the rule below; from 10 slots up it takes 1.125 s
  // however long the strip is.
  if (type == kAttack && n >= kLongAttack) return kLongAttackLoopSeconds;
  return n * kSecondsPerSlot;
}

double SlotsSingle::stopDelayMs(std::string_view type, std::uint32_t n) {
  // Longer attack strips begin to stop sooner: after 625 ms below 8 slots, 350 ms for 8 or 9, and
  // without delay from 10.
  if (type == kAttack) return n >= kLongAttack ? 0 : (n >= kMiddleAttack ? 350 : 625);
  for (const auto& d : kStopDelays) {
    if (d.type == type) return d.ms;
  }
  return kOtherStopDelayMs;
}

SlotsSingle::SlotsSingle() : overlayShadow_(child("overlayShadow")) { stop(); }

SlotsSingle::~SlotsSingle() {
  // The frame callback refers to this object and must not outlive it. The scheduler is tested
  // because it may already be gone.
  if (Scheduler* s = Scheduler::current()) s->offFrame(this, &SlotsSingle::placeWindow);
}

template <class Build>
void SlotsSingle::replaceStrip(std::uint32_t numSlots, Build build) {
  // The old strip is looked up by name rather than through strip0_, so one that already stood in
  // the clip under that name goes too.
  if (auto* old = getChildByName(kStripName)) removeChild(old);
  if (window_) removeChild(window_.get());
  strip0_ = std::dynamic_pointer_cast<ReelChallenge>(ClipLibrary::current()->make(kStripSymbol));
  // By now the old strip is gone and strip0_ is null, so after this exception spin ignores its
  // calls.
  if (!strip0_)
    throw ClipError(std::string("the symbol ") + kStripSymbol + " is not made as a ReelChallenge");
  strip0_->setName(kStripName);
  strip0_->setX(kStripX);
  // Must be set before drawWindow, which takes the height of the picture from stripLength().
  numObjects_ = numSlots;
  build(*strip0_);
  // The strip itself is not shown: the window shows its picture.
  strip0_->setVisible(false);
  addChild(strip0_);
  drawWindow();
  // The new strip and window were added last, so the shadow has to be raised above them again.
  setChildIndex(&overlayShadow_, numChildren() - 1);
}

void SlotsSingle::init(std::uint32_t numSlots, bool isPlayer) {
  replaceStrip(numSlots, [&](ReelChallenge& s) { s.build(numSlots, objectHeight, isPlayer); });
}

void SlotsSingle::initRetake() {
  const std::uint32_t n = GAMERULES::RETAKE_CHANCE;
  replaceStrip(n, [&](ReelChallenge& s) { s.buildRetake(n, objectHeight); });
}

void SlotsSingle::drawWindow() {
  // The right edge is measured in the strip's own coordinates. A strip with no width gives 0, and
  // the picture and mask are then kept at least one pixel or unit wide.
  const double w = strip0_->width() > 0 ? strip0_->getBounds(strip0_.get()).right() : 0;
  const double l = stripLength();
  auto picture = Image::create(std::max(1, static_cast<int>(std::ceil(w * kWindowDensity))),
                               std::max(1, static_cast<int>(std::ceil(l * kWindowDensity))), kWindowDensity);
  strip0_->setVisible(true);
  drawInto(*picture, *strip0_);
  strip0_->setVisible(false);

  window_ = std::make_shared<Sprite>();
  window_->setX(strip0_->x());
  windowMask_ = std::make_shared<Shape>();
  windowMask_->graphics().beginFill(0);
  windowMask_->graphics().drawRect(0, 0, std::max(w, 1.0), objectHeight);
  windowMask_->graphics().endFill();
  window_->addChild(windowMask_);
  // Both bitmaps share the one image, so the strip is drawn once per window.
  for (auto& p : pictures_) p = window_->addChild(std::make_shared<Bitmap>(picture, true));
  window_->setMask(windowMask_);
  addChild(window_);
  placeWindow();
}

// The strip's offset, wrapped into one strip length, places the two copies of its picture.
void SlotsSingle::placeWindow() {
  if (!strip0_ || !window_ || numObjects_ == 0) return;
  const double l = stripLength();
  // fmod keeps the sign, and the next line brings the offset into the range above -l up to 0. With
  // ten slots l is 770, and y = -900 gives -130: the copies stand at -130 and 640, and the 77
  // units of the window are covered.
  double offset = std::fmod(strip0_->y(), l);
  if (offset > 0) offset -= l;
  pictures_[0]->setY(offset);
  pictures_[1]->setY(offset + l);
  window_->setY(0);
}

void SlotsSingle::spin(double target, std::string_view spinType) {
  if (spinning_ || !strip0_) return;
  dispatch(slotEvents::SoundSlot, true);
  Scheduler& s = *Scheduler::current();
  s.delayedCall(kSafetySeconds, this, &SlotsSingle::terminateSpin);
  type = spinType;
  const double l = stripLength();
  // An ended spin can leave the strip beyond one length. Moving it by a whole length does not
  // show, as the window wraps the offset, and it keeps y from drifting further down with each
  // spin.
  if (strip0_->y() < -l) strip0_->setY(strip0_->y() + l);
  val1 = target;
  // Slot 3 comes into the window at y = -231.
  targetValues = {-target * objectHeight};
  spinning_ = true;
  // The window follows the strip every display frame while it turns, and sleeps between spins.
  s.onFrame(this, &SlotsSingle::placeWindow);
  currentDuration_ = loopSeconds(type, numObjects_);
  loop_ = Tweens::current()->to(*strip0_, currentDuration_, {.y = strip0_->y() - l, .repeat = -1});
  s.delayedCall(stopDelayMs(type, numObjects_) / 1000, this, &SlotsSingle::beginStop);
  dispatch(slotEvents::Started, true);
}

void SlotsSingle::beginStop() {
  Tweens& tweens = *Tweens::current();
  tweens.kill(loop_);
  const double l = stripLength();
  // The strip moves towards negative y, so the stop must lie ahead of it. With ten slots and
  // target 3 that is -1001; a strip already at -1100 runs on to -1771, which shows the same slot.
  double finalY = targetValues.front() - l;
  if (strip0_->y() < finalY) finalY = targetValues.front() - 2 * l;
  if (strip0_->y() < finalY) {
    strip0_->setY(finalY);
    endSpin();
    return;
  }
  // The last run keeps the loop's pace of one strip length per currentDuration_: from -600 to
  // -1001 is 401 / 770, or about 0.52 of a turn.
  double seconds = (strip0_->y() - finalY) / l * currentDuration_;
  final_ = tweens.to(*strip0_, seconds, {.y = finalY, .owner = this, .onComplete = [this] { endSpin(); }});
}

void SlotsSingle::spinBlessings(bool blessed, RandomSource& random) {
  isBlessed_ = blessed;
  // Slot 0 is the blessed result and the others are drawn from at random. A strip of fewer than
  // two slots has no other, so it lands on 0 either way.
  blessingTarget_ = blessed || numObjects_ < 2 ? 0 : 1 + random.pick(static_cast<int>(numObjects_) - 1);
  Scheduler::current()->delayedCall(kBlessingDelaySeconds, this, "blessing",
                                    [this] { spin(blessingTarget_, kBlessing); });
}

void SlotsSingle::terminateSpin() {
  if (!spinning_) return;
  // The pending stop is cancelled first; otherwise it would start a new tween on a reel that has
  // already ended.
  Scheduler::current()->killDelayedCallsTo(this, &SlotsSingle::beginStop);
  Tweens::current()->killTweensOf(*strip0_);
  strip0_->setY(targetValues.front());
  endSpin();
}

void SlotsSingle::endSpin() {
  // The safety call of this spin must go, or it could cut the next one short.
  Scheduler::current()->killDelayedCallsTo(this, &SlotsSingle::terminateSpin);
  spinning_ = false;
  Scheduler::current()->offFrame(this, &SlotsSingle::placeWindow);
  // The frame callback is off now, so the resting position is placed once by hand.
  placeWindow();
  dispatch(slotEvents::SoundSlotStop, true);
  // Sent last, with spinning_ already false, so a listener may call spin again from within this
  // event.
  dispatch(slotEvents::Done, true);
}

}  // namespace rf
