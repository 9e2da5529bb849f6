/*
 * Keeps the tile picture cache in step with the keys a board needs: tiles become sorted unique
 * keys, stale pictures are freed, and missing ones are queued as a batch. loadedImages records
 * requested keys and drives the freeing, while the inherited table decides what is already cached.
 * Single loads join the same list.
 */
#include "ui/Bitmaps/TileCollection.h"

#include <algorithm>

namespace rf {

void TileCollection::loadBitmapKeys(std::vector<std::string> keys, Completion done, bool checkRemovals) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  if (checkRemovals) {
    // The binary search relies on the sort above. With loadedImages A, B and keys B, C, A is
    // freed, B stays and C is queued.
    std::erase_if(loadedImages, [&](const std::string& key) {
      if (std::binary_search(keys.begin(), keys.end(), key)) return false;
      removeBitmapData(key);
      return true;
    });
  }
  std::vector<File> files;
  for (const auto& key : keys) {
    if (has(key)) continue;
    if (!isImageKey(key)) {
      log::warn("NULL BITMAP: " + key);
      continue;
    }
    files.push_back({"tiles/" + key + ".png", key});
    if (std::find(loadedImages.begin(), loadedImages.end(), key) == loadedImages.end()) loadedImages.push_back(key);
  }
  // When nothing is missing the batch ends at once, so done and the event both run before this
  // method returns.
  loadBatch(std::move(files), true, [done = std::move(done)] {
    if (done) done();
    events().dispatch(kImagesLoaded);
  });
}

std::vector<std::string> TileCollection::convertObjects(const std::vector<std::shared_ptr<Tile>>& tiles) {
  std::vector<std::string> keys;
  for (const auto& tile : tiles) {
    if (tile) keys.push_back(tile->getBitmapString());
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

void TileCollection::loadCurrentImage(const std::string& key) {
  currentImageName = key;
  if (!isImageKey(key)) {
    log::warn("NULL BITMAP: " + key);
    events().dispatch(kImageReady);
    return;
  }
  loadSingle({"tiles/" + key + ".png", key}, [key](bool) {
    if (std::find(loadedImages.begin(), loadedImages.end(), key) == loadedImages.end()) loadedImages.push_back(key);
    events().dispatch(kImageReady);
  });
}

std::shared_ptr<Bitmap> TileCollection::getBitmap(std::string_view key, int tileId) {
  // A miss for key "X" and tile 7 is logged as "X,7".
  return viewOf(key, std::string(key) + "," + std::to_string(tileId));
}

void TileCollection::reset() {
  ImageCache::reset();
  loadedImages.clear();
  currentImageName.clear();
}

}  // namespace rf
