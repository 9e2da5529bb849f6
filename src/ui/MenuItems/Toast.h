#pragma once
// The short message strip: fades in, stays two seconds, fades out and asks for its removal with
// the bubbling "NULLIFY". Kind "IP" shows the points icon and a figure, "TUTORIAL" the checkmark
// (which pulses once) and a translated key; any other kind a translated key alone.
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"

namespace rf {

class Toast : public MovieClip {
 public:
  static constexpr const char* kName = "toast";
  static constexpr double kFadeSeconds = 0.2;
  static constexpr double kShownSeconds = 2;
  static constexpr double kIpLabelX = 556;
  static constexpr double kTutorialLabelX = 519;
  static constexpr double kTutorialCharsAtX = 5;
  static constexpr double kTutorialUnitsPerChar = 2;
  static constexpr double kPulseDelaySeconds = 0.5;
  static constexpr double kPulseSeconds = 0.5;
  static constexpr double kPulseScale = 1.15;

  Toast();

  DisplayObject& checkmarkIcon;
  DisplayObject& ipIcon;
  TextField& textValue;

  void init(std::string_view text, std::string_view kind = "");

 private:
  void pulseCheckmark();
};

}  // namespace rf
