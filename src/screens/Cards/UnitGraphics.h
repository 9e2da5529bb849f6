#pragma once
// The portrait of a viking on its card: one picture from the viking sheet, below the clip's
// other children. Every portrait is a window onto the one shared sheet, so hundreds of card
// views hold no pixels of their own, and a redraw replaces the window rather than adding one.
#include <memory>

#include "engine/clips/MovieClip.h"
#include "engine/display/Bitmap.h"

namespace rf {

class UnitCard;

class UnitGraphics : public MovieClip {
 public:
  UnitGraphics();

  // The smoothing argument is kept for callers; portraits are always drawn smoothed.
  void init(const UnitCard& card, bool smoothing = true);

  const std::shared_ptr<Bitmap>& portrait() const { return portrait_; }

 private:
  std::shared_ptr<Bitmap> portrait_;
};

}  // namespace rf
