#pragma once
// The bar meter of skills, training, upgrades and scouting: a bar `meter` (168 units at 100 %)
// and a label `textValue`. `animate` moves the bar and sends the bubbling "ANIM_DONE" at the end.
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"
#include "engine/time/Tweens.h"

namespace rf {

namespace meterEvents {
inline constexpr std::string_view AnimDone = "ANIM_DONE";  // bubbles
inline constexpr std::string_view Nullify = "NULLIFY";     // bubbles
}  // namespace meterEvents

class SkillMeter : public MovieClip {
 public:
  static constexpr double kFullWidth = 168;
  static constexpr double kBaseSeconds = 0.3;
  static constexpr double kBaseFactor = 0.75;
  static constexpr double kToZeroMaxSeconds = 0.35;
  // A change over the whole range has no finite duration by the rule; it takes as long as one
  // over nine tenths of it.
  static constexpr double kLongestShare = 0.9;
  static constexpr const char* kMinutes = " min";

  SkillMeter();

  DisplayObject& meter;
  TextField& textValue;

  void init(std::string_view frameLabel);
  void setSkillScouting(double points, double total);
  void setSkill(double count, double maximum, bool maxed = false);
  void setText(std::string_view text);
  void setMaxWidth();
  void animate(double change, double current, double maximum);
  void animateTime(double ms);
  void animateTimeNegative(double ms);

  // The duration `animate` uses, in seconds.
  static double animateSeconds(double change, double current, double maximum);

 private:
  TweenId last_ = 0;
};

}  // namespace rf
