/*
 * Cuts a sheet into one image per grid cell and plays them by swapping the bitmap's image. Time
 * comes from outside: a caller drives step, which moves only while playing_ is set. Frame numbers
 * count from 1 here, while the grid's labels count from 0. The jump methods choose the frame and
 * the range, and goTo clamps to the end of the range in force.
 */
#include "ui/SpriteSheets/SpriteSheetClip.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ui/SpriteSheets/SpriteSheetBitmap.h"

namespace rf {

namespace {
int toPixels(double units, double density) { return static_cast<int>(std::lround(units * density)); }
}  // namespace

// The grid is given at one pixel a unit; a sheet drawn at a higher density has that many more
// pixels to a frame, so its cells are cut at the sheet's density and shown at the grid's size.
SpriteSheetClip::SpriteSheetClip(const Image& sheet, std::string_view gridDescription) {
  if (auto grid = parseGrid(gridDescription)) grid_ = std::move(*grid);
  const double density = sheet.density();
  const int cellW = toPixels(grid_.frameWidth, density), cellH = toPixels(grid_.frameHeight, density);
  // A grid without a size yields no frames, and the divisions below are never reached with a zero
  // cell.
  if (cellW > 0 && cellH > 0) {
    const int columns = sheet.width() / cellW;
    const int rows = sheet.height() / cellH;
    for (int i = 0; i < columns * rows; ++i) {
      // Cells are numbered row by row: with 5 columns, i = 7 is column 2 of row 1. A partial cell
      // at the right or bottom edge of the sheet is left out.
      frames_.push_back(cutImage(sheet, (i % columns) * cellW, (i / columns) * cellH,
                                 toPixels(grid_.frameWidth * drawScale, density),
                                 toPixels(grid_.frameHeight * drawScale, density)));
    }
  }
  currentEndFrame = numFrames();
  frameW_ = grid_.frameWidth * drawScale;
  frameH_ = grid_.frameHeight * drawScale;
  show();
}

const std::shared_ptr<Image>& SpriteSheetClip::currentFrameData() const {
  // The method returns a reference, so the empty result needs an object that outlives the call.
  static const std::shared_ptr<Image> none;
  return current_ >= 1 && current_ <= numFrames() ? frames_[current_ - 1] : none;
}

void SpriteSheetClip::show() { setImage(currentFrameData()); }

void SpriteSheetClip::goTo(int frame) {
  // The limit is the end of the current range, not of the sheet. The inner max keeps the bounds of
  // clamp in order when there are no frames.
  current_ = std::clamp(frame, 1, std::max(currentEndFrame, 1));
  show();
}

void SpriteSheetClip::setCurrentFrame(int frame) { goTo(frame); }

void SpriteSheetClip::startAnimation(double, std::string_view label, bool repeat) {
  jumpAndPlay(label, repeat);
  target = std::string(label);
}

void SpriteSheetClip::stopAnimation(std::string_view label) {
  playing_ = false;
  // A known label sets playing_ again, so that range is then played through once without looping.
  if (!label.empty()) jumpAndPlay(label, false);
}

void SpriteSheetClip::play() {
  playing_ = true;
  currentEndFrame = numFrames();
}

void SpriteSheetClip::jumpAndPlay(std::string_view frameOrLabel, bool loop) {
  looping_ = loop;
  if (const auto it = grid_.labels.find(frameOrLabel); it != grid_.labels.end()) {
    currentLabel = it->first;
    start_ = it->second.first + 1;
    // A label [0, 4] becomes frames 1 to 5. The end must be set before goTo, which would otherwise
    // clamp to the previous range.
    currentEndFrame = it->second.second + 1;
    goTo(start_);
    playing_ = true;
    return;
  }
  int frame = 0;
  const auto* end = frameOrLabel.data() + frameOrLabel.size();
  // Text that is no label is taken as a frame number only if all of it is one: "7" jumps to frame
  // 7, while "7a" and "0" do not jump.
  if (std::from_chars(frameOrLabel.data(), end, frame).ptr == end && frame > 0) jumpAndPlay(frame, loop);
}

void SpriteSheetClip::jumpAndPlay(int frame, bool loop) {
  looping_ = loop;
  if (frame <= 0) return;
  goTo(frame);
  playing_ = true;
}

void SpriteSheetClip::jumpAndStop(std::string_view frameOrLabel) {
  jumpAndPlay(frameOrLabel, false);
  playing_ = false;
}

void SpriteSheetClip::step(int count) {
  if (!playing_) return;
  // The end is tested on entry, so the last frame stays for one step before completion is sent.
  // playing_ is cleared first, which lets a listener start another animation from the event.
  if (current_ >= currentEndFrame) {
    if (!looping_) {
      playing_ = false;
      dispatch(kComplete);
      return;
    }
    current_ = start_;
  }
  // A large count stops at the last frame rather than passing it: from frame 4 of 5, a count of 3
  // shows frame 5.
  current_ = std::min(current_ + count, currentEndFrame);
  show();
}

}  // namespace rf
