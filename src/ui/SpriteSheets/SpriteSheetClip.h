#pragma once
// A frame animation from a sheet cut into a regular grid, with labelled frame ranges (the
// rolling dice). Frames are numbered from 1, row by row. The grid's sizes are stage units: a
// sheet drawn at a higher density is cut at its own pixel size, so its frames show at the size
// the grid gives. The owner sets the pace by calling step(); a range played without looping
// shows its last frame on one step and announces "complete" on the next.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "ui/SpriteSheets/FrameList.h"

namespace rf {

class SpriteSheetClip : public Bitmap {
 public:
  static constexpr std::string_view kComplete = "complete";
  static inline double drawScale = 1;

  SpriteSheetClip(const Image& sheet, std::string_view gridDescription);

  void startAnimation(double frameRate, std::string_view label, bool repeat);
  void stopAnimation(std::string_view label = {});
  void play();
  void stop() { playing_ = false; }
  // A label name, or a frame number written as text.
  void jumpAndPlay(std::string_view frameOrLabel, bool loop = false);
  void jumpAndPlay(int frame, bool loop = false);
  void jumpAndStop(std::string_view frameOrLabel);
  void step(int count = 1);

  int currentFrame() const { return current_; }
  void setCurrentFrame(int frame);
  const std::shared_ptr<Image>& currentFrameData() const;
  int currentEndFrame = 0;
  std::string currentLabel;
  int frameWidth() const { return static_cast<int>(frameW_ / drawScale); }
  int frameHeight() const { return static_cast<int>(frameH_ / drawScale); }
  bool isPlaying() const { return playing_; }
  int numFrames() const { return static_cast<int>(frames_.size()); }

  // Slots for the clip's owner; the clip does not use them.
  std::string target;
  double velX = 0, velY = 0;
  std::string TYPE;

 private:
  void show();
  void goTo(int frame);

  std::vector<std::shared_ptr<Image>> frames_;
  GridDescription grid_;
  int start_ = 1;
  int current_ = 1;
  bool playing_ = false;
  bool looping_ = false;
  double frameW_ = 0, frameH_ = 0;
};

}  // namespace rf
