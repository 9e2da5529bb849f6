#pragma once
// The mining game's background and its sheet of stones and buttons. Loaded anew at every call.
#include "ui/Bitmaps/FixedImageSet.h"

namespace rf {

class MiningBitmaps : public FixedImageSet<MiningBitmaps> {
 public:
  static constexpr FixedFile kFiles[] = {{"/mining/BACKGROUND.jpg", "BACKGROUND.jpg"},
                                         {"/mining/MINING.png", "MINING.png"}};
  static void loadBitmaps(Completion done) { loadBatch(files(), false, std::move(done), true); }
};

}  // namespace rf
