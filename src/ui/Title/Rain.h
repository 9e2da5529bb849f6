#pragma once
// A rain layer: falling streaks drifting with the wind across an area, moved in steps of 20 ms
// measured on the clock, so the rain falls at the same speed at any frame rate. A streak that
// passes the bottom starts again above the top.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Sprite.h"

namespace rf {

class Rain : public Sprite {
 public:
  static constexpr double kStepMs = 20;
  static constexpr int kOffset = 50;

  struct Drop {
    std::shared_ptr<DisplayObject> clip;
    double size;
  };

  void init(int dropCount, int fallSpeed, int windSpeed, int areaWidth, int areaHeight, std::string_view direction);
  void dispose();
  // One frame: moves the drops by the whole steps gathered since the last.
  void update();

  const std::vector<Drop>& drops() const { return drops_; }
  double gathered() const { return gathered_; }

 private:
  std::shared_ptr<DisplayObject> makeDrop() const;
  void recycle(Drop& drop);

  std::vector<Drop> drops_;
  int fall_ = 0, wind_ = 0, width_ = 0, height_ = 0;
  bool right_ = false;
  int offset_ = kOffset;
  double last_ = 0;
  double gathered_ = 0;
  bool running_ = false;
};

}  // namespace rf
