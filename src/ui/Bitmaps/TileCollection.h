#pragma once
// Pictures of the board's tiles, one file a tile image key. A batch loads only what is missing
// and, when asked, first frees the pictures of tiles that are no longer wanted. It announces
// IMAGES_LOADED after every batch and IMAGE_READY after every single load.
#include <string>
#include <string_view>
#include <vector>

#include "ui/Bitmaps/ImageCache.h"

namespace rf {

class TileCollection : public ImageCache<TileCollection> {
 public:
  static constexpr std::string_view kImagesLoaded = "IMAGES_LOADED";
  static constexpr std::string_view kImageReady = "IMAGE_READY";

  static inline std::vector<std::string> loadedImages;
  static inline std::string currentImageName;

  // Keys are the tiles' image keys; duplicates go, the rest are loaded in text order.
  static void loadBitmaps(std::vector<std::string> keys, Completion done, bool checkRemovals = true);
  // One tile's picture with a loader of its own; a batch under way is not disturbed.
  static void loadCurrentImage(const std::string& key);
  static std::shared_ptr<Bitmap> getBitmap(std::string_view key, int tileId = 0);
  static bool hasBitmap(std::string_view key) { return has(key); }
  static void reset();
};

}  // namespace rf
