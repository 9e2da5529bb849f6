// Pictures cut from sheets by frame lists, and grid animations stepped by their owner.
#include <gtest/gtest.h>

#include <vector>

#include "ui/SpriteSheets/SpriteSheetBitmap.h"
#include "ui/SpriteSheets/SpriteSheetClip.h"

namespace rf {
namespace {

// A sheet whose every pixel tells its own position: red = x, green = y.
std::shared_ptr<Image> positionSheet(int w, int h, double density = 1) {
  // Width and height count real pixels, whatever the density. Both must stay at 256 or below, or
  // the casts to one byte wrap and two positions share a colour.
  auto img = Image::create(w, h, density);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img->setPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
  return img;
}

// The names differ in case and ending on purpose of the lookups below: "Background" must match the
// upper-case entry, and "photo" must match although two endings follow it.
constexpr const char* kFrames = R"({"frames":[
  {"filename":"UNIT1_M_1.png","frame":{"x":0,"y":0,"w":4,"h":4}},
  {"filename":"BACKGROUND.png","frame":{"x":4,"y":2,"w":3,"h":2}},
  {"filename":"photo.jpg.png","frame":{"x":1,"y":1,"w":1,"h":1}}],"meta":{}})";

TEST(SpriteSheetBitmap, FindsFramesByKeyIgnoringCaseAndEnding) {
  const struct {
    const char* key;
    bool found;
    Rect rect;
  } rows[] = {
      {"UNIT1_M_1", true, {0, 0, 4, 4}},
      {"Background", true, {4, 2, 3, 2}},
      {"photo", true, {1, 1, 1, 1}},
      {"UNIT1_M_2", false, {}},
  };
  for (const auto& r : rows) {
    const auto frame = findFrame(kFrames, r.key);
    // Has to be an ASSERT: the loop body dereferences the optional below, which must not happen
    // when a frame is missing.
    ASSERT_EQ(frame.has_value(), r.found) << r.key;
    if (r.found) {
      EXPECT_EQ(*frame, r.rect) << r.key;
    }
  }
  // A list that cannot be parsed gives an empty result, the same as an unknown key.
  EXPECT_FALSE(findFrame("{not json", "UNIT1_M_1"));
}

TEST(SpriteSheetBitmap, CutsItsOwnCopyOfThePicture) {
  auto sheet = std::make_shared<Bitmap>(positionSheet(8, 8));
  SpriteSheetBitmap pic(sheet.get(), kFrames, "background");
  ASSERT_TRUE(pic.image());
  EXPECT_EQ(pic.image()->width(), 3);
  EXPECT_EQ(pic.image()->height(), 2);
  // The copy starts at the frame's corner (4, 2), so its last pixel (2, 1) comes from (6, 3) on
  // the sheet.
  EXPECT_EQ(pic.image()->pixel(0, 0), (Rgba{4, 2, 0, 255}));
  EXPECT_EQ(pic.image()->pixel(2, 1), (Rgba{6, 3, 0, 255}));
  // Compares pointers: the picture must hold an image object of its own, not the sheet's.
  EXPECT_NE(pic.image(), sheet->image());
  EXPECT_TRUE(pic.smoothing());

  SpriteSheetBitmap none(sheet.get(), kFrames, "nothing");
  EXPECT_FALSE(none.image());
}

// Ranges here count from 0, while the clip's frames count from 1: ROLL [0,4] means frames 1 to 5,
// and END [3,3] means frame 4.
constexpr const char* kDice =
    R"({"animations":{"ROLL":[0,4],"END":[3,3]},"frames":{"width":2,"height":2,"count":99,"regX":0,"regY":0},"images":["dice_white.png"]})";

// Records the frame after each step, so the frame shown before the first step is not in the list.
std::vector<int> stepFrames(SpriteSheetClip& clip, int steps, int count = 1) {
  std::vector<int> seen;
  for (int i = 0; i < steps; ++i) {
    clip.step(count);
    seen.push_back(clip.currentFrame());
  }
  return seen;
}

TEST(SpriteSheetClip, GridIgnoresLeftoverStripAndCount) {
  // Only whole cells count: 7 / 2 gives 3 columns and 5 / 2 gives 2 rows, so 6 frames, whatever
  // the count of 99 says. The pointer to the sheet is a temporary, so the clip itself must keep
  // hold of the pixels it shows later.
  SpriteSheetClip clip(*positionSheet(7, 5), kDice);  // 3 columns, 2 rows
  EXPECT_EQ(clip.numFrames(), 6);
  EXPECT_EQ(clip.currentFrame(), 1);
  clip.setCurrentFrame(5);  // column 1, row 1
  EXPECT_EQ(clip.currentFrameData()->pixel(0, 0), (Rgba{2, 2, 0, 255}));
  // A frame past the end is clamped to the last one.
  clip.setCurrentFrame(40);
  EXPECT_EQ(clip.currentFrame(), 6);
}

TEST(SpriteSheetClip, ADenserSheetIsCutAtItsOwnPixelsAndShownAtTheGridSize) {
  SpriteSheetClip clip(*positionSheet(14, 10, 2), kDice);  // cells of 4 pixels: 3 columns, 2 rows
  EXPECT_EQ(clip.numFrames(), 6);
  // Frame 5 is column 1, row 1, which at 4 pixels a cell covers (4, 4) to (7, 7). The image keeps
  // those 4 pixels, while the clip reports the grid's width of 2.
  clip.setCurrentFrame(5);
  const auto& frame = *clip.currentFrameData();
  EXPECT_EQ(frame.width(), 4);
  EXPECT_EQ(frame.pixel(0, 0), (Rgba{4, 4, 0, 255}));
  EXPECT_EQ(frame.pixel(3, 3), (Rgba{7, 7, 0, 255}));
  EXPECT_DOUBLE_EQ(clip.width(), 2);
  EXPECT_EQ(clip.frameWidth(), 2);
}

TEST(SpriteSheetClip, LoopingRangeSkipsItsFirstFrameOnLaterTurns) {
  SpriteSheetClip clip(*positionSheet(10, 2), kDice);
  clip.startAnimation(30, "ROLL", true);
  EXPECT_EQ(clip.target, "ROLL");
  EXPECT_EQ(clip.currentFrame(), 1);
  // After frame 5 the loop goes back to 2, not 1, so the first turn shows five frames and later
  // turns four.
  EXPECT_EQ(stepFrames(clip, 9), (std::vector<int>{2, 3, 4, 5, 2, 3, 4, 5, 2}));
}

TEST(SpriteSheetClip, RangeWithoutLoopCompletesOnTheStepAfterItsEnd) {
  SpriteSheetClip clip(*positionSheet(10, 2), kDice);
  int completions = 0;
  clip.on(SpriteSheetClip::kComplete, &clip, "t", [&](Event&) { ++completions; });
  clip.jumpAndPlay("ROLL");
  // Reaching the end and completing are separate steps: this one stops at frame 5 without an
  // event, the next sends kComplete and ends play, and further steps send nothing.
  clip.step(10);  // past the end: lands on it
  EXPECT_EQ(clip.currentFrame(), 5);
  EXPECT_EQ(completions, 0);
  clip.step();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(clip.isPlaying());
  clip.step();
  EXPECT_EQ(completions, 1);
}

TEST(SpriteSheetClip, JumpsThatDoNotMove) {
  SpriteSheetClip clip(*positionSheet(10, 2), kDice);
  clip.setCurrentFrame(3);
  // Numbers below 1 and unknown labels leave both the frame and the stopped state as they were.
  for (const char* arg : {"0", "-2", "NO_LABEL", ""}) {
    clip.jumpAndPlay(arg);
    EXPECT_EQ(clip.currentFrame(), 3) << arg;
    EXPECT_FALSE(clip.isPlaying()) << arg;
  }
  clip.jumpAndPlay("4");
  EXPECT_EQ(clip.currentFrame(), 4);
  clip.stopAnimation();
  EXPECT_EQ(clip.currentFrame(), 4);
  // Given a label, stopAnimation() selects that range and keeps playing. END is frame 4 alone,
  // where the clip already stands, so the frame does not change.
  clip.stopAnimation("END");
  EXPECT_EQ(clip.currentFrame(), 4);
  EXPECT_EQ(clip.currentLabel, "END");
  EXPECT_TRUE(clip.isPlaying());
}

}  // namespace
}  // namespace rf
