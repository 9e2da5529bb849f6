#pragma once
// A turning loading mark: one revolution in 1.5 s that starts slowly and ends fast, again and
// again while it is on the stage.
#include "engine/clips/MovieClip.h"
#include "engine/time/Tweens.h"

namespace rf {

// Turns `mark` until stop() or until it leaves the stage.
class Turning {
 public:
  static constexpr double kTurnS = 1.5;
  void start(DisplayObject& mark);
  void stop();
  bool running() const { return mark_ != nullptr; }

 private:
  void turn();
  DisplayObject* mark_ = nullptr;
  TweenId tween_ = 0;
};

class LoadingSpinner : public MovieClip {
 public:
  LoadingSpinner();

 private:
  Turning turning_;
};

}  // namespace rf
