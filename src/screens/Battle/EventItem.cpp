/*
 * Shows one battle event as a label that fades out and then dispatches Nullify. init() picks the
 * text field by kind and copies its text to the matching shadow. Damage and heals stay hidden for
 * a moment, pop, shrink back and hold before fading, while other kinds go straight to a delayed
 * fade. Each step starts from the end of the one before.
 */
#include "screens/Battle/EventItem.h"

#include <string>

#include "engine/clips/ClipLibrary.h"
#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "ui/MenuItems/SkillMeter.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

constexpr std::string_view kRogueBg = "battle_rogue_bg";

bool isDamageOrHeal(std::string_view kind) {
  return kind == "DAMAGE" || kind == "DAMAGE_BERSERKER" || kind == "HEAL";
}

}  // namespace

EventItem::EventItem()
    : valueText(child<TextField>("valueText")),
      valueTextShadow(child<TextField>("valueTextShadow")),
      valueTextRight(child<TextField>("valueTextRight")),
      valueTextRightShadow(child<TextField>("valueTextRightShadow")),
      valueTextSmall(child<TextField>("valueTextSmall")),
      valueTextSmallShadow(child<TextField>("valueTextSmallShadow")) {
  stop();
  setPosition(kX, kY);
  setMouseEnabled(false);
  setMouseChildren(false);
  for (TextField* f : {&valueText, &valueTextShadow, &valueTextRight, &valueTextRightShadow, &valueTextSmall,
                       &valueTextSmallShadow}) {
    // Emptied here because init() fills only the field its kind needs and copies all three to
    // their shadows; leftover text would show.
    f->setText("");
  }
}

void EventItem::init(std::string_view text, std::string_view kind) {
  if (kind == "ROGUE") {
    valueTextRight.setText(text);
    auto bg = ClipLibrary::current()->make(kRogueBg);
    bg->setPosition(kRogueBgX, kRogueBgY);
    // Index 0 puts the background behind the text fields.
    addChildAt(bg, 0);
  } else if (kind == "CHIEFTAIN") {
    // The card view plays its lead animation; the label shows nothing.
  } else if (kind == "DODGE" || kind == "MORALE") {
    // These kinds ignore the text argument and show a translated word with an exclamation mark.
    const std::string word = LangTool::translateQuick(kind == "DODGE" ? "#miss" : "#morale", false, true);
    valueTextSmall.setText(word + "!");
  } else {
    valueText.setText(text);
    if (kind == "HEAL") valueText.setTextColor(kHealColor);
    if (kind == "DAMAGE_BERSERKER") valueText.setTextColor(kBerserkerColor);
  }
  valueTextShadow.setText(valueText.text());
  valueTextRightShadow.setText(valueTextRight.text());
  valueTextSmallShadow.setText(valueTextSmall.text());

  if (!isDamageOrHeal(kind)) {
    fadeOut(kind == "MORALE" ? kMoraleSeconds : kWordSeconds);
    return;
  }
  // A heal of nothing is never seen, but it still runs its time and ends.
  const bool neverShown = kind == "HEAL" && text == "0";
  setVisible(false);
  const double scale = kind == "DAMAGE_BERSERKER" ? kBerserkerPopScale : kPopScale;
  Scheduler::current()->delayedCall(kHiddenSeconds, this, "show", [this, neverShown, scale] {
    // An unseen heal still pops and fades, so Nullify comes after the same delay as for a visible
    // one.
    setVisible(!neverShown);
    pop(scale);
  });
}

void EventItem::pop(double scale) {
  auto& tweens = *Tweens::current();
  tweens.to(*this, kPopSeconds, {.scale = scale, .owner = this, .onComplete = [this] {
              Tweens::current()->to(*this, kBackSeconds,
                                    {.scale = 1.0, .owner = this, .onComplete = [this] { fadeOut(kHoldSeconds); }});
            }});
}

void EventItem::fadeOut(double delay) {
  // Every kind ends here, even "CHIEFTAIN" with its empty label, so a listener can count on one
  // Nullify when the fade completes.
  Tweens::current()->to(*this, kFadeSeconds, {.y = kFadeY, .alpha = 0.0, .delay = delay, .owner = this,
                                             .onComplete = [this] { dispatch(meterEvents::Nullify, true); }});
}

}  // namespace rf
