#pragma once
// Pictures of the board's tiles, one file a tile image key. A batch loads only what is missing
// and, when asked, first frees the pictures of tiles that are no longer wanted. It announces
// IMAGES_LOADED after every batch and IMAGE_READY after every single load.
#include <string>
#include <string_view>
#include <vector>

#include "model/Tiles/Tile.h"
#include "ui/Bitmaps/ImageCache.h"

namespace rf {

class TileCollection : public ImageCache<TileCollection> {
 public:
  static constexpr std::string_view kImagesLoaded = "IMAGES_LOADED";
  static constexpr std::string_view kImageReady = "IMAGE_READY";

  static inline std::vector<std::string> loadedImages;
  static inline std::string currentImageName;

  // Keys are the tiles' image keys; duplicates go, the rest are loaded in text order.
  static void loadBitmapKeys(std::vector<std::string> keys, Completion done, bool checkRemovals = true);
  // One tile's picture with a loader of its own; a batch under way is not disturbed.
  static void loadCurrentImage(const std::string& key);
  static std::shared_ptr<Bitmap> getBitmap(std::string_view key, int tileId = 0);
  static bool hasBitmap(std::string_view key) { return has(key); }
  static bool hasBitmap(const Tile& tile) { return has(tile.getBitmapString()); }
  // The tiles' image keys, duplicates removed, in text order.
  static std::vector<std::string> convertObjects(const std::vector<std::shared_ptr<Tile>>& tiles);
  static void loadBitmaps(const std::vector<std::shared_ptr<Tile>>& tiles, Completion done, bool checkRemovals = true) {
    loadBitmapKeys(convertObjects(tiles), std::move(done), checkRemovals);
  }
  static void loadCurrentImage(const Tile& tile) { loadCurrentImage(tile.getBitmapString()); }
  static void reset();
};

}  // namespace rf
