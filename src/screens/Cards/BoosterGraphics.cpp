/*
 * init picks the frames for a booster's type and tier, and the other methods switch between the
 * view's looks. The constructor hides all but the small marker; initListItem swaps that for the
 * whole card and turns on taps. beginBoost and endBoost bracket the boost mode and should be
 * called in pairs. The pulses restart themselves from their own end callbacks, so they run until
 * endBoost or removal from the stage kills their tweens.
 */
#include "screens/Cards/BoosterGraphics.h"

#include "core/Numbers.h"
#include "engine/time/Tweens.h"
#include "model/Cards/BoosterCard.h"
#include "model/NumberText.h"
#include "screens/Cards/CardEvents.h"

namespace rf {
namespace {

// The boostedCardID of a booster that sits on no card.
constexpr std::string_view kNone = "-1";

// Effect tiers count from 0, the frame labels from 1.
std::string tierNumber(const BoosterCard& b) { return numberText(b.effectTier + 1); }

}  // namespace

BoosterGraphics::BoosterGraphics()
    : blankBg(child<MovieClip>("blankBg")),
      itemType(blankBg.child<MovieClip>("item_type")),
      itemBg(blankBg.child<MovieClip>("item_bg")),
      typeItem(child<MovieClip>("typeItem")),
      listHitBox(child("listHitBox")),
      selectedBox(child("selectedBox")),
      selectedBox2(child("selectedBox2")),
      boosterGlow(child("boosterGlow")),
      tap_(*this, [this] { dispatch(cardEvents::CardSelected, true); }) {
  listHitBox.setVisible(false);
  selectedBox.setVisible(false);
  blankBg.setVisible(false);
  selectedBox2.setVisible(false);
  boosterGlow.setVisible(false);
  itemType.stop();
  typeItem.stop();
  itemBg.stop();
  setMouseChildren(false);
  on(events::RemovedFromStage, this, &BoosterGraphics::onRemoved);
}

BoosterGraphics::~BoosterGraphics() = default;

void BoosterGraphics::initListItem(IOSScrollArea* scrollArea) {
  listHitBox.setVisible(true);
  blankBg.setVisible(true);
  typeItem.setVisible(false);
  tap_.useScrollArea(scrollArea);
  tap_.listen();
}

void BoosterGraphics::init(std::shared_ptr<BoosterCard> booster, const Player* owner) {
  card = std::move(booster);
  player = owner;
  if (!card) return;
  // For type "ATK" and effect tier 1 the label is "ATK2" here, but "ATK_2" on typeItem below.
  itemType.gotoAndStop(card->effectType + tierNumber(*card));
  showAttachment();
  typeItem.gotoAndStop(card->effectType + "_" + tierNumber(*card));
}

void BoosterGraphics::showAttachment() {
  itemBg.gotoAndStop(card && card->boostedCardID != kNone ? "active" : "default");
}

void BoosterGraphics::setSelected(bool selected, bool) {
  isSelected = selected;
  selectedBox.setVisible(false);
  showAttachment();
}

void BoosterGraphics::animateSelected() {
  Tweens::current()->killTweensOf(selectedBox);
  alphaPulse();
}

// The present alpha gives the direction: from exactly 1 it falls to 0.5, from another value it
// rises to 1.
void BoosterGraphics::alphaPulse() {
  const double target = selectedBox2.alpha() == 1 ? kPulseLowAlpha : 1.0;
  Tweens::current()->to(selectedBox2, kPulseSeconds, {.alpha = target, .owner = this, .onComplete = [this] {
                                                        alphaPulse();
                                                      }});
}

// Works like alphaPulse, but swings the scale between 1 and 1.1.
void BoosterGraphics::scalePulse() {
  const double target = selectedBox.scaleX() == 1 ? kPulseScale : 1.0;
  Tweens::current()->to(selectedBox, kPulseSeconds, {.scale = target, .owner = this, .onComplete = [this] {
                                                       scalePulse();
                                                     }});
}

void BoosterGraphics::beginBoost(const BoosterCard& selectedBooster) {
  // A pulse cut off part way can leave another scale; starting from 1 makes the first swing grow.
  selectedBox.setScale(1);
  // An occupied marker glows only if the chosen booster sits on the same card. A free one, or a
  // view without a booster, fades in its pulsing slot box and makes its own picture transparent.
  if (card && card->boostedCardID != kNone) {
    boosterGlow.setVisible(selectedBooster.boostedCardID == card->boostedCardID);
  } else {
    selectedBox.setAlpha(0);
    Tweens::current()->to(selectedBox, kSlotFadeSeconds, {.alpha = 1.0, .owner = this});
    selectedBox.setVisible(true);
    scalePulse();
    typeItem.setAlpha(0);
  }
  setVisible(true);
}

// Undoes both branches of beginBoost, whichever ran, and leaves the whole view hidden.
void BoosterGraphics::endBoost() {
  if (auto* tweens = Tweens::current()) tweens->killTweensOf(selectedBox);
  typeItem.setAlpha(1);
  selectedBox.setVisible(false);
  selectedBox2.setVisible(false);
  boosterGlow.setVisible(false);
  setVisible(false);
}

void BoosterGraphics::onRemoved(Event& e) {
  // Acts only on this view's own removal, not on an event aimed at another object. Without the
  // kills, the callbacks would keep the pulses running on a view that is off the stage.
  if (e.target != this) return;
  if (auto* tweens = Tweens::current()) {
    tweens->killTweensOf(selectedBox);
    tweens->killTweensOf(selectedBox2);
  }
}

}  // namespace rf
