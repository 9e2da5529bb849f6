// The timed effects of a card view: event labels one after another, the death overlay, the spin
// reel of the income reveal and the glows.
#include "core/Log.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/Sprite.h"
#include "engine/time/Scheduler.h"
#include "model/ArrayTool.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/ModelServices.h"
#include "model/NumberText.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/CardGlow.h"
#include "screens/Cards/CardGraphics.h"
#include "ui/Animations/Animator.h"

namespace rf {
namespace {

constexpr std::string_view kAdvanceCall = "advanceEvents";
constexpr std::string_view kSpinStepCall = "spinStep";
constexpr std::string_view kSpinStopCall = "spinStop";
constexpr std::string_view kSpinGlowCall = "spinGlow";

// Which card effect an event plays on the face's animator, and whether the effect is kept to
// the portrait's window.
struct EventEffect {
  std::string_view type;
  bool masked;
};
constexpr EventEffect kEventEffects[] = {
    {"DAMAGE", false}, {"DAMAGE_BERSERKER", false}, {"HEAL", true},
    {"CHIEFTAIN", true}, {"LEVEL", false},          {"SWAP", false},
};

// 2.0 to 2.9 s in tenths.
constexpr int kSpinBaseTenths = 20;
constexpr int kSpinExtraTenths = 10;

}  // namespace

// ---- Event labels.

void CardGraphics::addEvent(std::string_view text, std::string_view type) {
  // The event on show stays at the front until its second is up. eventsBusy_, not the queue's
  // size, tells that a turn is running, since resetEvents can empty the queue midway.
  events_.emplace_back(std::string(text), std::string(type));
  if (eventsBusy_) return;
  eventsBusy_ = true;
  showFirstEvent();
}

// Needs a non-empty queue, as front() on an empty deque is undefined; both callers see to that.
void CardGraphics::showFirstEvent() {
  const auto [text, type] = events_.front();
  // The battle classes install the floating label (EventItem) when they register.
  if (const auto& maker = eventLabelMaker()) {
    if (auto label = maker(text, type)) {
      label->setName("event");
      addChild(label);
    }
  }
  // Each turn books the next: three events added at once show at 0, 1 and 2 s, and the queue goes
  // idle at 3 s.
  Scheduler::current()->delayedCall(kEventSeconds, this, kAdvanceCall, [this] { advanceEvents(); });
  // The mask left by the event before would otherwise clip an unmasked effect, such as DAMAGE
  // after HEAL.
  animator.setMask(nullptr);
  for (const auto& effect : kEventEffects) {
    if (effect.type != type) continue;
    if (effect.masked) animator.setMask(unitItems.childPtr("animMasking2"));
    animator.init(effect.type, isEnemy);
    break;
  }
}

void CardGraphics::advanceEvents() {
  if (!events_.empty()) events_.pop_front();
  if (events_.empty()) {
    eventsBusy_ = false;
    return;
  }
  showFirstEvent();
}

// A pending advance is left to run: it drops whatever entry is first by then.
void CardGraphics::resetEvents() { events_.clear(); }

// ---- Death.

void CardGraphics::initDeath() { unitItems.setVisible(false); }

// The overlay is a child of the card itself, not of unitItems, so it still shows after initDeath
// has hidden those. An earlier overlay goes first, and blankBg stays hidden until onDeathComplete
// brings it back.
void CardGraphics::animateDeath() {
  resetEvents();
  removeOverlay();
  overlay_ = ClipLibrary::current()->makeAs<Animator>("Animator");
  overlay_->setPosition(animator.x(), animator.y());
  addChild(overlay_);
  overlay_->init("DEATH");
  blankBg.setVisible(false);
}

void CardGraphics::onDeathComplete(Event&) {
  removeOverlay();
  blankBg.setVisible(true);
}

// ---- The spin reel.

void CardGraphics::initSpin(std::vector<std::shared_ptr<CardGraphics>> cards) {
  ArrayTool::randomize(cards);
  reel_ = std::make_shared<Sprite>();
  for (const auto& view : cards) {
    view->endParticles();
    reel_->addChild(view);
  }
}

void CardGraphics::spinCards() {
  if (!reel_) return;
  addChild(reel_);
  // Adding a child again moves it to the top, which puts the symbol over the reel just added.
  addChild(childPtr("spinningSymbol"));
  blankBg.setVisible(false);
  spinningSymbol.setVisible(true);
  // Has to be set before spinStep, which does nothing while the flag is off.
  spinning_ = true;
  spinStep();
  runTime_ = (kSpinBaseTenths + ModelServices::cosmetic().pick(kSpinExtraTenths)) / 10.0;
  auto& scheduler = *Scheduler::current();
  scheduler.delayedCall(runTime_, this, kSpinStopCall, [this] { stopSpinning(); });
  // The glow keeps its own time whatever the run: it comes 0.7 s after a reel that stops at 2.0 s
  // and 0.2 s before one that stops at 2.9 s.
  scheduler.delayedCall(kSpinGlowSeconds, this, kSpinGlowCall, [this] { initGlow(); });
}

void CardGraphics::spinStep() {
  if (!spinning_ || !reel_ || reel_->numChildren() == 0) return;
  // The bottom view goes to the top: A, B, C becomes B, C, A, so A is now drawn over the rest.
  reel_->addChild(reel_->childPtrAt(0));
  Scheduler::current()->delayedCall(kSpinStepSeconds, this, kSpinStepCall, [this] { spinStep(); });
}

// Runs from the timer or from an earlier direct call; the flag makes a second call do nothing.
// Killing the stop call keeps it from cutting short a spin started later.
void CardGraphics::stopSpinning() {
  if (!spinning_) return;
  auto& scheduler = *Scheduler::current();
  scheduler.killDelayedCallsTo(this, kSpinStopCall);
  scheduler.killDelayedCallsTo(this, kSpinStepCall);
  if (reel_) removeChild(reel_.get());
  reel_.reset();
  spinning_ = false;
  spinningSymbol.setVisible(false);
  initParticles();
}

// ---- Glows.

void CardGraphics::initGlow() {
  if (glow_) removeChild(glow_.get());
  glow_ = ClipLibrary::current()->makeAs<CardGlow>("CardGlow");
  glow_->setAlpha(0);
  std::string kind = "DEFAULT";
  // The first match wins, so a boosted rare viking glows for its booster: effectTier 2 gives
  // BOOSTER_2.
  if (isBoosted && boostedCard.card) {
    kind = "BOOSTER_" + numberText(boostedCard.card->effectTier);
  } else if (unitCard && unitCard->isRare) {
    kind = "TIER";
  } else if (unitCard && unitCard->profession != GAMERULES::MOB_PROFESSION_DEFAULT) {
    kind = "PROFESSION";
  }
  glow_->show(kind, true);
  addChild(glow_);
}

// Shares glow_ with initGlow, so whichever runs later replaces the other's glow.
void CardGraphics::initProfessionGlow() {
  if (glow_) removeChild(glow_.get());
  glow_ = ClipLibrary::current()->makeAs<CardGlow>("CardGlow");
  glow_->setAlpha(1);
  if (unitCard && unitCard->profession != GAMERULES::MOB_PROFESSION_DEFAULT) glow_->show(unitCard->profession, false);
  addChild(glow_);
}

}  // namespace rf
