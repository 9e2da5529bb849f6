/*
 * Fills the designed items of the menu bar and moves those that animate. Counters and the avatar
 * only write into their children, while the tutorial button and the quest badge run tweens that
 * they stop before starting others. The quest badge measures its slides from one remembered
 * resting place and also uses a timer to hide itself.
 */
#include "ui/MenuItems/MenuItems.h"

#include <charconv>
#include <cmath>

#include "engine/display/Bitmap.h"
#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "model/DailyQuest.h"
#include "model/PlayerLevel.h"
#include "model/rules/GAMERULES.h"
#include "ui/MenuItems/AvatarIcon.h"
#include "ui/MenuItems/LevelBadge.h"
#include "ui/MenuItems/ProgressMasking.h"

namespace rf::menu {
namespace {

constexpr std::string_view kLevelText = "lvlText";

// Does not round: 12 gives "12", but a fraction would be kept.
std::string whole(double v) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed).ptr;
  return std::string(buf, end);
}

}  // namespace

void CounterItem::setValue(const std::string& text) {
  auto& item = child<DisplayObjectContainer>("textItem");
  item.child<TextField>("textValue").setText(text);
  // The shadow must carry the same text as the front, which is the one value() reads back.
  item.child<TextField>("textValueBack").setText(text);
}

std::string CounterItem::value() {
  return child<DisplayObjectContainer>("textItem").child<TextField>("textValue").text();
}

// The fill shows only through the mask, so init() moves the ring by changing the mask's progress.
AP::AP() { child("colorFill").setMask(childPtr("masking")); }

void AP::init(double seconds) {
  // The minutes become seconds to match the argument: out of 480, a value of 120 is a quarter of
  // the ring.
  child<ProgressMasking>("masking").setProgress(seconds, GAMERULES::AP_MINUTES * 60, "small");
}

Tutorial::Tutorial() { show(); }

void Tutorial::stopPulse() {
  // A zero id means that no pulse is running.
  if (auto* tweens = Tweens::current(); tweens && pulse_) tweens->kill(pulse_);
  pulse_ = 0;
}

void Tutorial::show() {
  // The pulse repeats without end and only one id is kept, so a second show() must stop the first
  // pulse or it could no longer be stopped by id.
  stopPulse();
  if (auto* tweens = Tweens::current()) {
    pulse_ = tweens->to(*this, kPulseS, {.scaleX = kPulseScale, .scaleY = kPulseScale, .ease = Ease::SineInOut,
                                         .repeat = -1, .yoyo = true});
  }
  setVisible(true);
}

void Tutorial::hide() {
  stopPulse();
  setVisible(false);
}

void PlayerAvatar::init(const PlayerLevel& level) {
  auto& meter = child<MovieClip>("xpMeter");
  meter.setMouseEnabled(false);
  meter.setMouseChildren(false);
  // Tests for the interface and not for a card class, which keeps the kit independent of the card
  // views.
  if (auto* badge = dynamic_cast<LevelBadge*>(&meter)) {
    badge->init(level);
    return;
  }
  // A badge made without the card classes shows the number alone.
  if (auto* text = dynamic_cast<TextField*>(meter.getChildByName(kLevelText))) text->setText(whole(level.lvl));
}

void PlayerAvatar::setMax() {
  auto& meter = child<MovieClip>("xpMeter");
  // The frame is set before the text is looked up, so the text found is the one on the first
  // frame.
  meter.gotoAndStop(1);
  if (auto* text = dynamic_cast<TextField*>(meter.getChildByName(kLevelText))) {
    text->setText(whole(GAMERULES::LEVEL_PLAYER_MAX));
  }
}

void PlayerAvatar::showAvatar(const std::string& name) {
  auto& icon = child<AvatarIcon>("avatar");
  icon.init(name);
  // The picture fills the frame inside its border, whatever size it was drawn at.
  auto* picture = icon.picture();
  // No picture is there after "BLANK", "LOCKED" or an unknown name, and there is then nothing to
  // scale.
  if (!picture || !picture->image()) return;
  // The border is taken off both sides: a frame 100 wide leaves 100 - 13.2 = 86.8, so a picture
  // 200 units wide is scaled by 0.434. Width alone sets the scale.
  const double inner = icon.child("frame").width() - 2 * AvatarIcon::kPictureInset;
  picture->setScale(inner / picture->image()->unitWidth());
}

DailyQuestGfx::DailyQuestGfx() {
  std::string reward = "+";
  reward += whole(GAMERULES::AP_MAX);
  child<TextField>("rewardText").setText(reward);
  setVisible(false);
}

double DailyQuestGfx::rest() {
  // NaN marks a place not yet read. The first call must come before the badge is moved, as later
  // calls return the stored value.
  if (std::isnan(restY)) restY = y();
  return restY;
}

void DailyQuestGfx::init(std::shared_ptr<DailyQuest> bound) {
  quest = std::move(bound);
  // A null quest is stored, but text, frame and visibility stay as they were.
  if (!quest) return;
  child<TextField>("textValue").setText(std::to_string(quest->progress) + "/" + std::to_string(quest->target));
  auto& gfx = child<MovieClip>("gfx");
  // A quest type without a frame of that name leaves the current picture.
  if (gfx.hasLabel(quest->TYPE)) gfx.gotoAndStop(quest->TYPE);
  setVisible(true);
}

void DailyQuestGfx::slideTo(double y, double seconds, std::function<void()> done) {
  auto* tweens = Tweens::current();
  // Without a tween engine the badge jumps to its goal and `done` runs at once, inside this call.
  if (!tweens) {
    setY(y);
    if (done) done();
    return;
  }
  // Also drops the completion of a slide under way, so an older hide cannot finish after a newer
  // move.
  tweens->killTweensOf(*this);
  tweens->to(*this, seconds, {.y = y, .ease = Ease::SineOut, .owner = this, .onComplete = std::move(done)});
}

void DailyQuestGfx::show() {
  setVisible(true);
  // Measured from the resting place and not from the current one, so repeated calls do not add up:
  // with rest at 600 it goes to 510.
  slideTo(rest() - kSlide, kSlideS);
  // Counted from the start of the slide, so the badge stands still for about 4.6 of the 5 seconds.
  if (auto* s = Scheduler::current()) s->delayedCall(kShownS, this, "hide", [this] { hide(); });
}

void DailyQuestGfx::hide(bool newQuest) {
  // An explicit hide replaces the timed one, which would otherwise fire later and move the badge
  // again.
  if (auto* s = Scheduler::current()) s->killDelayedCallsTo(this, "hide");
  if (auto* tweens = Tweens::current()) tweens->killTweensOf(*this);
  const bool done = quest && quest->completed;
  if (newQuest) {
    // Leaves the stage first, then calls hide(false), which checks the quest afresh: with rest at
    // 600 the badge goes to 840, and an uncompleted quest brings it back to 600.
    slideTo(rest() + kAway, kSlideS, [this] { hide(false); });
  } else if (done) {
    slideTo(rest() + kAway, kLeaveS, [this] { setHidden(); });
  } else {
    slideTo(rest(), kSlideS);
  }
}

void DailyQuestGfx::setHidden() {
  // rest() is read before the move, so this also works as the first call.
  setY(rest() + kAway);
  setVisible(false);
}

TownItems::TownItems() {
  auto& circle = child<DisplayObjectContainer>("circle");
  circle.child("colorFill").setMask(circle.childPtr("masking"));
  circle.child<MovieClip>("colorFill").gotoAndStop("xp");
  for (const char* name : {"tokenItem", "valueText", "valueTextShadow", "circle"}) {
    auto& c = child(name);
    c.setMouseEnabled(false);
    // asContainer() gives null for a child that holds no others, which then needs only its own
    // presses turned off.
    if (auto* inner = c.asContainer()) inner->setMouseChildren(false);
  }
}

}  // namespace rf::menu
