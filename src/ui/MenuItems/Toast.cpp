/*
 * Sets up the strip in a single init call and leaves the rest to timers: a fade-in, a pulse for
 * one kind, and a delayed fade-out. The last tween ends by dispatching the event and removes
 * nothing itself, so a listener has to take the strip away.
 */
#include "ui/MenuItems/Toast.h"

#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "ui/MenuItems/SkillMeter.h"
#include "ui/lang/LangTool.h"
#include "ui/util/Zoomer.h"

namespace rf {

namespace {
constexpr std::string_view kIp = "IP";
constexpr std::string_view kTutorial = "TUTORIAL";

int characters(std::string_view utf8) {
  int n = 0;
  // UTF-8 continuation bytes carry 10 in their top bits and are not counted, so a two-byte letter
  // counts once.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

Toast::Toast()
    : checkmarkIcon(child("checkmarkIcon")),
      ipIcon(child("ipIcon")),
      textValue(child<TextField>("textValue")) {
  stop();
  setMouseEnabled(false);
  setMouseChildren(false);
  setName(kName);
}

void Toast::init(std::string_view text, std::string_view kind) {
  checkmarkIcon.setVisible(false);
  ipIcon.setVisible(false);
  if (kind == kIp) {
    ipIcon.setVisible(true);
    textValue.setX(kIpLabelX);
    textValue.setText(std::string(text));
  } else {
    textValue.setText(LangTool::translateQuick(text, true));
    if (kind == kTutorial) {
      checkmarkIcon.setVisible(true);
      // Longer labels start further left: 15 characters give 519 - 10 * 2 = 499. The text has to
      // be set before this, because the length of the translation counts and not that of the key.
      textValue.setX(kTutorialLabelX -
                     (characters(textValue.text()) - kTutorialCharsAtX) * kTutorialUnitsPerChar);
      Scheduler::current()->delayedCall(kPulseDelaySeconds, this, &Toast::pulseCheckmark);
    }
  }
  auto& tweens = *Tweens::current();
  setAlpha(0);
  tweens.to(*this, kFadeSeconds, {.alpha = 1.0});
  // The two seconds run from init and so include the fade-in; the event follows after about 2.2 s.
  Scheduler::current()->delayedCall(kShownSeconds, this, "fadeOut", [this] {
    Tweens::current()->to(*this, kFadeSeconds, {.alpha = 0.0, .owner = this, .onComplete = [this] {
                                                  dispatch(meterEvents::Nullify, true);
                                                }});
  });
}

void Toast::pulseCheckmark() { Zoomer::zoom(checkmarkIcon, true, 1, kPulseScale, kPulseSeconds); }

}  // namespace rf
