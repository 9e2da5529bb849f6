#pragma once
// The viking portrait sheet that card views cut their portraits from. Every load reads the sheet
// again into a new table; display images of the earlier one keep showing it.
#include "ui/Bitmaps/ImageCache.h"

namespace rf {

class SheetCollection : public ImageCache<SheetCollection> {
 public:
  static void loadBitmaps(Completion done) { loadBatch(files(), false, std::move(done), true); }
  static void decodeAhead() { ImageCache::decodeAhead(files()); }

 private:
  static std::vector<File> files() { return {{"vikings.png", "vikings"}}; }
};

}  // namespace rf
