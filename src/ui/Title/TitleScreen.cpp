/*
 * Builds the storm and the buttons, then keeps the lightning going by timed calls. The constructor
 * wires the buttons, starts the rain and schedules the first flash; init adds the bitmaps, and
 * each flash schedules the next. dispose ends the chain by setting a flag that the timed callbacks
 * check and by cancelling the pending calls.
 */
#include "ui/Title/TitleScreen.h"

#include "engine/display/DisplayEvents.h"
#include "engine/services/WebPage.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "ui/Bitmaps/TitleBitmaps.h"
#include "ui/Title/Rain.h"
#include "model/ModelServices.h"

namespace rf {

TitleScreen::TitleScreen() {
  child("bgThunder").setAlpha(0);
  auto& buttons = child<DisplayObjectContainer>("buttons");
  buttons.child("playBtn").on(events::MouseDown, this, "play", [this](Event&) { pressPlay(); });
  buttons.child("privacyBtn").on(events::MouseDown, this, "privacy", [this](Event&) { pressPrivacy(); });
  if (auto* scheduler = Scheduler::current()) scheduler->delayedCall(kFirstFlashS, this, &TitleScreen::flash);
  rain_ = std::make_shared<Rain>();
  rain_->setName("rain");
  // The rain covers the whole stage, so it must not take presses meant for what lies beneath.
  rain_->setMouseEnabled(false);
  rain_->setMouseChildren(false);
  rain_->init(kDrops, kFall, kWind, 1280, 720, "left");
  addChild(rain_);
  // Added again after the rain, so that the buttons are drawn above it.
  addChild(childPtr("buttons"));
}

void TitleScreen::init(bool) {
  // Index 0 puts the background behind everything else. A bitmap that is not available is skipped.
  if (auto bg = TitleBitmaps::getBitmap("BACKGROUND1.jpg")) addChildAt(bg, 0);
  if (auto lit = TitleBitmaps::getBitmap("BACKGROUND2.jpg")) child<DisplayObjectContainer>("bgThunder").addChild(lit);
  if (auto face = TitleBitmaps::getBitmap("BUTTON_PLAY.png")) {
    child<DisplayObjectContainer>("buttons").child<DisplayObjectContainer>("playBtn").addChild(face);
  }
}

void TitleScreen::dispose(bool removeBitmaps) {
  disposed_ = true;
  rain_->dispose();
  if (auto* scheduler = Scheduler::current()) scheduler->killDelayedCallsOf(this);
  if (removeBitmaps) TitleBitmaps::removeBitmaps();
}

void TitleScreen::flash() {
  if (disposed_) return;
  auto& thunder = child("bgThunder");
  thunder.setAlpha(1);
  if (auto* tweens = Tweens::current()) tweens->to(thunder, kFlashFadeS, {.alpha = 0, .ease = Ease::Linear});
  auto& random = ModelServices::cosmetic();
  auto* scheduler = Scheduler::current();
  if (!scheduler) return;
  // The pick runs from 0 to 4, which gives a pause of 8 to 12 seconds.
  scheduler->delayedCall(kFlashBaseS + random.pick(kFlashSpreadS), this, &TitleScreen::flash);
  // Runs 1, 2, 3 and then 1 again; 0 occurs only before the first flash. It is set before the
  // thunder is sent, so a listener reads the number of this flash.
  thunderCount = thunderCount + 1 == 4 ? 1 : thunderCount + 1;
  scheduler->delayedCall(random.pick(kThunderSpread) / 10.0, this, "thunder", [this] {
    if (!disposed_) dispatch(kSoundThunder, true);
  });
}

void TitleScreen::pressPlay() {
  // The tap is sent first, while the screen is still up, because PLAY leads to its removal.
  dispatch(kSoundTap, true);
  dispatch(kPlay);
}

void TitleScreen::pressPrivacy() {
  dispatch(kSoundTap, true);
  // The tap sounds even when there is no page service or address to open.
  if (web && !privacyUrl.empty()) web->open(privacyUrl);
}

void TitleScreen::openVideoPage() {
  dispatch(kSoundTap, true);
  if (web && !videoUrl.empty()) web->open(videoUrl);
}

void TitleScreen::announceIntro() {
  dispatch(kSoundTap, true);
  dispatch(kIntro);
}

}  // namespace rf
