#include <gtest/gtest.h>

#include "platform/Letterbox.h"

namespace rf {
namespace {

TEST(Letterbox, FitsTheStageEvenlyAndCentred) {
  struct Case {
    int w, h;
    double scale, x, y;
    int vw, vh;
  } cases[] = {
      {1280, 720, 1, 0, 0, 1280, 720},
      {2560, 1440, 2, 0, 0, 2560, 1440},     // HiDPI: twice the pixels, same stage
      {1920, 1200, 1.5, 0, 60, 1920, 1080},  // bars above and below
      {1000, 1000, 1000.0 / 1280, 0, 218, 1000, 563},
      {3000, 720, 1, 860, 0, 1280, 720},  // bars at the sides
      {0, 0, 1.0 / 1280, 0, 0, 1, 1},     // a window squeezed to nothing divides by no zero
  };
  for (const auto& c : cases) {
    Letterbox b = Letterbox::fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(b.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(b.offsetX, c.x) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(b.offsetY, c.y) << c.w << "x" << c.h;
    EXPECT_EQ(b.viewportWidth, c.vw) << c.w << "x" << c.h;
    EXPECT_EQ(b.viewportHeight, c.vh) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, WindowPointsMapToStageUnits) {
  // A HiDPI window of 960 x 600 points and 1920 x 1200 pixels: the stage is 1.5 px a unit,
  // 60 px down.
  Letterbox b = Letterbox::fit(1920, 1200);
  double x, y;
  b.toStage(0, 30, 2, x, y);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 0);
  b.toStage(960, 570, 2, x, y);
  EXPECT_DOUBLE_EQ(x, 1280);
  EXPECT_DOUBLE_EQ(y, 720);
  b.toStage(480, 10, 2, x, y);  // on the bar above the stage
  EXPECT_DOUBLE_EQ(x, 640);
  EXPECT_LT(y, 0);
}

}  // namespace
}  // namespace rf
