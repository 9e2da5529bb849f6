#pragma once
// The card album's sheet, cut by its frame list. Loaded anew at every call.
#include "ui/Bitmaps/FixedImageSet.h"

namespace rf {

class AlbumBitmaps : public FixedImageSet<AlbumBitmaps> {
 public:
  static constexpr FixedFile kFiles[] = {{"/album/ALBUM.png", "ALBUM.png"}};
  static void loadBitmaps(Completion done) { loadBatch(files(), false, std::move(done), true); }
};

}  // namespace rf
