#pragma once
// The die of a tray. At rest it shows one of the six face pictures (at half brightness while the
// other side holds the turn); while thrown it plays the tumble from the dice sheet on a 23 ms
// clock of its own and shows no face. The face it lands on is the one it was handed.
#include <memory>

#include "engine/clips/MovieClip.h"
#include "engine/display/Bitmap.h"
#include "ui/SpriteSheets/SpriteSheetClip.h"

namespace rf {

class DiceBattle : public MovieClip {
 public:
  static constexpr double kFrameMs = 23;
  static constexpr double kTumbleX = -20;
  static constexpr double kTumbleY = -20;
  static constexpr int kFaces = 6;

  DiceBattle();
  ~DiceBattle() override;

  int endValue = 1;
  std::shared_ptr<SpriteSheetClip> animation;
  std::shared_ptr<Bitmap> face;  // the face picture, or none
  bool isDisabled = false;
  bool isAnimating = false;
  double _t = -1;
  double dt = 0;

  // Not used by the tray.
  double velocityX() const { return velocityX_; }
  double velocityY() const { return velocityY_; }
  void setVelocityX(double v) { velocityX_ = v; }
  void setVelocityY(double v) { velocityY_ = v; }

  void animate(int value);  // starts the tumble and remembers the face
  void resetDiceAnim();     // restarts the tumble at its first frame
  void stopAnim();          // ends the tumble and shows the face
  void showDisabled();
  void hideDisabled();

  // The frame of the tumble shown (1 to 5), or 0 at rest.
  int tumbleFrame() const;

 private:
  void startTumble();
  void drawFace();
  void freeFace();
  void tick();
  void onAdded(Event& e);
  void onRemoved(Event& e);

  int advanced_ = 0;  // tumble frames passed since the (re)start
  double velocityX_ = 0;
  double velocityY_ = 0;
};

}  // namespace rf
