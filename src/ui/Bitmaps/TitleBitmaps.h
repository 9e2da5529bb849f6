#pragma once
// The title screen's pictures: the stormy background, its lightning-lit copy and the play
// button's face. Loaded anew at every call.
#include "ui/Bitmaps/FixedImageSet.h"

namespace rf {

class TitleBitmaps : public FixedImageSet<TitleBitmaps> {
 public:
  static constexpr FixedFile kFiles[] = {{"/title/BACKGROUND1.jpg", "BACKGROUND1.jpg"},
                                         {"/title/BACKGROUND2.jpg", "BACKGROUND2.jpg"},
                                         {"/title/BUTTON_PLAY.png", "BUTTON_PLAY.png"}};
  static void loadBitmaps(Completion done) { loadBatch(files(), false, std::move(done), true); }
  static void decodeAhead() { ImageCache::decodeAhead(files()); }
};

}  // namespace rf
