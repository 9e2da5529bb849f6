#pragma once
// The captains' portrait sheet and the three portrait frames, one a world board. Loaded once;
// later loads call back at once, with their own argument, until removeBitmaps.
#include <functional>
#include <string>

#include "ui/Bitmaps/FixedImageSet.h"

namespace rf {

class CaptainBitmaps : public FixedImageSet<CaptainBitmaps> {
 public:
  static constexpr FixedFile kFiles[] = {{"/empire/BOSSES.png", "BOSSES"},
                                         {"/empire/BOSS_FRAME1.png", "BOSS_FRAME1"},
                                         {"/empire/BOSS_FRAME2.png", "BOSS_FRAME2"},
                                         {"/empire/BOSS_FRAME3.png", "BOSS_FRAME3"}};
  static inline bool bitmapsReady = false;
  static inline std::string args;

  static void loadBitmaps(std::function<void(const std::string&)> done, std::string argument) {
    args = std::move(argument);
    if (bitmapsReady) {
      if (done) done(args);
      return;
    }
    loadBatch(files(), false, [done = std::move(done)] {
      bitmapsReady = true;
      if (done) done(args);
    });
  }
  static void removeBitmaps() {
    if (!bitmapsReady) return;
    FixedImageSet::removeBitmaps();
    bitmapsReady = false;
  }
  static void reset() {
    ImageCache::reset();
    bitmapsReady = false;
    args.clear();
  }
};

}  // namespace rf
