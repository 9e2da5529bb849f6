#pragma once
// A cache family with a fixed list of pictures (captains, empire, album, mining, title). Each
// load queues the whole list; removeBitmaps frees what of it is cached.
#include <array>
#include <string>
#include <vector>

#include "ui/Bitmaps/ImageCache.h"

namespace rf {

template <class Family>
class FixedImageSet : public ImageCache<Family> {
  using Base = ImageCache<Family>;

 public:
  static void removeBitmaps() {
    for (const auto& file : Family::kFiles) Base::removeBitmapData(file.key);
  }

 protected:
  static std::vector<typename Base::File> files() {
    std::vector<typename Base::File> out;
    for (const auto& file : Family::kFiles) out.push_back({file.path, file.key});
    return out;
  }
};

struct FixedFile {
  const char* path;
  const char* key;
};

}  // namespace rf
