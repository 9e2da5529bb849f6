#pragma once
// The developer's bar of grant buttons, event, unlock and reset buttons and two tick boxes. A
// grant button sets `debugType` and sends "DEBUG"; the FPS button sends "FPS". The document class
// does the work.
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class DebugBar : public MovieClip {
 public:
  static constexpr std::string_view kDebug = "DEBUG";
  static constexpr std::string_view kFps = "FPS";
  static constexpr std::string_view kTypes[] = {"gold", "gold2", "xp",   "crystal", "event",  "mp",
                                                "fp",   "ap",    "xp2", "cards10", "cards50"};

  DebugBar();
  std::string debugType;
};

}  // namespace rf
