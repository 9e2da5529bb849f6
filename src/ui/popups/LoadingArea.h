#pragma once
// The full-screen loading overlay: a dimmed stage with a loading or an advert text and, for some
// kinds of loading, the splash picture behind it.
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class LoadingArea : public MovieClip {
 public:
  static constexpr double kBgAlpha = 0.8;
  void init(std::string_view loadingType = "DEFAULT", bool showBg = false);
};

}  // namespace rf
