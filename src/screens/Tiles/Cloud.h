#pragma once
// One cloud drifting over the board: one of three pictures, moving left at a steady pace across
// the board and telling its layer with "REMOVE_CLOUD" when it has passed the far side.
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/time/Tweens.h"

namespace rf {

class Cloud : public MovieClip {
 public:
  static constexpr std::string_view kRemoveCloud = "REMOVE_CLOUD";
  static constexpr int kPictures = 3;
  static constexpr double kMoveSeconds = 40;
  static constexpr double kEndX = -630;

  Cloud();

  void move();
  void pauseMove();
  void resumeMove();

 private:
  TweenId tween_ = 0;
};

}  // namespace rf
