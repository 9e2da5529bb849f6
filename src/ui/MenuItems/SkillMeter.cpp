/*
 * Maps amounts to the width of one bar, either set at once or moved by a tween. animate and
 * animateSeconds clamp the new amount in the same way, so the bar's end and the duration describe
 * the same change. The two timed variants run the whole bar over a given number of milliseconds
 * and send no event.
 */
#include "ui/MenuItems/SkillMeter.h"

#include <algorithm>
#include <cmath>

#include "model/NumberText.h"
#include "model/rules/GAMERULES.h"

namespace rf {

SkillMeter::SkillMeter() : meter(child("meter")), textValue(child<TextField>("textValue")) {
  stop();
  meter.setWidth(0);
}

void SkillMeter::init(std::string_view frameLabel) {
  // The label applies only where the bar is itself a MovieClip; another kind of display object is
  // left as it is.
  if (auto* clip = dynamic_cast<MovieClip*>(&meter)) clip->gotoAndStop(frameLabel);
}

void SkillMeter::setSkillScouting(double points, double total) {
  const double d = GAMERULES::SCOUTING_DURATION;
  textValue.setVisible(true);
  // The label counts down while the bar fills: at a quarter of the points it shows three quarters
  // of the duration, and the bar is 42 units wide.
  textValue.setText(numberText(d - d * points / total) + kMinutes);
  meter.setWidth(points / total * kFullWidth);
}

void SkillMeter::setSkill(double count, double maximum, bool maxed) {
  meter.setWidth(maxed ? kFullWidth : count / maximum * kFullWidth);
}

void SkillMeter::setText(std::string_view text) { textValue.setText(std::string(text)); }

void SkillMeter::setMaxWidth() { meter.setWidth(kFullWidth); }

double SkillMeter::animateSeconds(double change, double current, double maximum) {
  double next = std::clamp(current + change, 0.0, std::max(0.0, maximum));
  double share = maximum > 0 ? std::abs(next - current) / maximum : 0;
  // The time grows with the share of the range crossed: 0.225 s for none, 0.45 s for half, 2.25 s
  // for nine tenths or more. A fall from half to zero is then cut from 0.45 s to 0.35 s.
  double seconds = kBaseFactor / (1 - std::min(share, kLongestShare)) * kBaseSeconds;
  if (next == 0) seconds = std::min(seconds, kToZeroMaxSeconds);
  return seconds;
}

void SkillMeter::animate(double change, double current, double maximum) {
  double next = std::clamp(current + change, 0.0, std::max(0.0, maximum));
  double width = maximum > 0 ? next / maximum * kFullWidth : 0;
  last_ = Tweens::current()->to(meter, animateSeconds(change, current, maximum),
                                {.width = width, .ease = Ease::SineIn, .owner = this, .onComplete = [this] {
                                   dispatch(meterEvents::AnimDone, true);
                                 }});
}

void SkillMeter::animateTime(double ms) {
  meter.setWidth(0);
  last_ = Tweens::current()->to(
      meter, ms / 1000, {.width = kFullWidth, .owner = this, .onComplete = [this] { meter.setWidth(0); }});
}

void SkillMeter::animateTimeNegative(double ms) {
  meter.setWidth(kFullWidth);
  last_ = Tweens::current()->to(meter, ms / 1000, {.width = 0.0, .owner = this});
}

}  // namespace rf
