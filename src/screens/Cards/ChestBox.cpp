/*
 * Runs the opening of a chest as a chain: a press starts the glow, the end of the glow schedules a
 * delayed call, and that call sends the event. The opening_ flag spans the whole chain, and taking
 * the box off the stage breaks it at whichever link is pending. Selling skips the chain and sends
 * its event at once.
 */
#include "screens/Cards/ChestBox.h"

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "model/Cards/ChestCard.h"
#include "screens/Cards/ChestGraphics.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {
constexpr std::string_view kOpenCall = "open";
}  // namespace

ChestBox::ChestBox()
    : chestGfx(child<ChestGraphics>("chestGfx")), openBtn(child("openBtn")), sellBtn(child("sellBtn")), glow(child("glow")) {
  stop();
  for (auto [label, key] : {std::pair{"lang_open", "#open"}, std::pair{"lang_sell", "#sell"}}) {
    auto& field = child<TextField>(label);
    LangTool::translate(key, field);
    field.setMouseEnabled(false);
  }
  glow.setVisible(false);
  openBtn.on(events::MouseDown, this, &ChestBox::onOpenPress);
  sellBtn.on(events::MouseDown, this, &ChestBox::onSellPress);
  on(events::RemovedFromStage, this, &ChestBox::onRemoved);
}

void ChestBox::init(std::shared_ptr<ChestCard> chestCard) {
  chest = std::move(chestCard);
  chestGfx.init(chest);
}

void ChestBox::onOpenPress(Event&) {
  if (opening_) return;
  opening_ = true;
  // Blocks the sell button as well, so a chest can't be sold while it is being opened.
  setMouseChildren(false);
  glow.setAlpha(0);
  glow.setVisible(true);
  dispatch(chestEvents::SoundChest, true);
  Tweens::current()->to(glow, kGlowSeconds, {.alpha = 1.0, .owner = this, .onComplete = [this] {
                                                Scheduler::current()->delayedCall(kOpenAfterSeconds, this, kOpenCall,
                                                                                  [this] { opened(); });
                                              }});
}

void ChestBox::opened() {
  // The state is cleared before the event goes out, so a listener that closes the box finds no
  // opening left for onRemoved to cancel.
  opening_ = false;
  setMouseChildren(true);
  dispatch(chestEvents::Open);
}

void ChestBox::onSellPress(Event&) { dispatch(chestEvents::Sell); }

// Closed mid-opening: the pending "OPEN" would act on a box that is gone.
void ChestBox::onRemoved(Event& e) {
  if (e.target != this || !opening_) return;
  opening_ = false;
  // Which one is pending depends on the moment: 0.4 s in it is the glow's tween, 1.2 s in it is
  // the delayed call. Both are therefore cancelled.
  if (auto* tweens = Tweens::current()) tweens->killTweensOf(glow);
  if (auto* scheduler = Scheduler::current()) scheduler->killDelayedCallsTo(this, kOpenCall);
  glow.setVisible(false);
  setMouseChildren(true);
}

}  // namespace rf
