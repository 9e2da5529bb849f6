#pragma once
// Fits the 1280 x 720 stage into a window of any shape: scaled evenly, centred, with bars on
// the long sides. Works in drawable pixels, so a HiDPI screen draws at its full sharpness.
namespace rf {

struct Letterbox {
  static constexpr double kStageWidth = 1280;
  static constexpr double kStageHeight = 720;

  double scale = 1;    // drawable pixels a stage unit
  double offsetX = 0;  // where the stage's left edge lies, in drawable pixels
  double offsetY = 0;
  int viewportWidth = 1280;  // the stage's size in drawable pixels
  int viewportHeight = 720;

  static Letterbox fit(int drawableWidth, int drawableHeight);

  // A point in window coordinates (which a HiDPI window counts in points, not pixels) to the
  // stage; `pixelsPerPoint` is drawable width over window width.
  void toStage(double windowX, double windowY, double pixelsPerPoint, double& stageX, double& stageY) const;
};

}  // namespace rf
