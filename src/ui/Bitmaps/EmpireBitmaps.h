#pragma once
// The empire overview's background. Loaded once; later loads answer at once until removeBitmaps.
#include "ui/Bitmaps/FixedImageSet.h"

namespace rf {

class EmpireBitmaps : public FixedImageSet<EmpireBitmaps> {
 public:
  static constexpr FixedFile kFiles[] = {{"/empire/BACKGROUND.jpg", "BACKGROUND.jpg"}};
  static inline bool READY = false;

  static void loadBitmaps(Completion done) {
    if (READY) {
      if (done) done();
      return;
    }
    loadBatch(files(), false, [done = std::move(done)] {
      READY = true;
      if (done) done();
    });
  }
  static void removeBitmaps() {
    FixedImageSet::removeBitmaps();
    state().table.clear();
    READY = false;
  }
  static void reset() {
    ImageCache::reset();
    READY = false;
  }
};

}  // namespace rf
