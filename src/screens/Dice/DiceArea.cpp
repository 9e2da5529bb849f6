/*
 * Joins the die's picture to the physics that moves it. A roll locks input, fixes the face and
 * starts the physics; each bounce restarts the die's animation, and completion sends the bubbling
 * result event after a delay. Input stays locked until enable() is called.
 */
#include "screens/Dice/DiceArea.h"

#include "engine/time/Scheduler.h"
#include "model/ModelServices.h"
#include "screens/Dice/DiceBattle.h"
#include "screens/Dice/DiceEvents.h"
#include "screens/Dice/DicePhysics.h"

namespace rf {

DiceArea::DiceArea() {
  stop();
  physics().init(die());
  die().setScale(kDieScale);
  setDefaultPosition();
  physics().on(diceEvents::Complete, this, &DiceArea::onComplete);
  physics().on(diceEvents::Bounce, this, &DiceArea::onBounce);
}

DicePhysics& DiceArea::physics() const { return child<DicePhysics>("diceContainer"); }
DiceBattle& DiceArea::die() const { return child<DiceBattle>("diceObject"); }

void DiceArea::roll(int face) {
  dispatch(diceEvents::SoundDice, true);
  setMouseEnabled(false);
  setMouseChildren(false);
  // Only the battle's own face counts; a face the die has no picture for is drawn here.
  if (face < 1 || face > DiceBattle::kFaces) face = ModelServices::cosmetic().pick(DiceBattle::kFaces) + 1;
  // Stored after the range check, so it matches the face the physics is given.
  diceResult = face;
  physics().roll(face);
}

void DiceArea::enable() {
  setMouseEnabled(true);
  setMouseChildren(true);
  die().hideDisabled();
}

// Changes only the die's look; input is locked by roll().
void DiceArea::disable() { die().showDisabled(); }

void DiceArea::setDefaultPosition() { physics().setDefaultPosition(); }

void DiceArea::onComplete(Event&) {
  if (auto* s = Scheduler::current()) s->delayedCall(kRolledDelay, this, &DiceArea::sendRolled);
}

void DiceArea::onBounce(Event&) { die().resetDiceAnim(); }

void DiceArea::sendRolled() { dispatch(diceEvents::Rolled, true); }

}  // namespace rf
