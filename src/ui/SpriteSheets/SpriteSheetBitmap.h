#pragma once
// One named picture cut out of a sheet by its frame list (viking and captain portraits, mining
// pictures, the album background). The cut picture is its own image, so the sheet may be freed.
// A key that names no frame leaves it empty.
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Bitmap.h"

namespace rf {

// A rectangle of pixels copied into a new image of the same density. Parts outside the source
// stay transparent.
std::shared_ptr<Image> cutImage(const Image& source, int x, int y, int width, int height);

class SpriteSheetBitmap : public Bitmap {
 public:
  // The cut picture is always drawn smoothed, whatever `smoothing` says.
  SpriteSheetBitmap(const Bitmap* sheet, std::string_view description, std::string_view key,
                    bool smoothing = true);

  // Likeness with SpriteSheetClip: plain properties that do nothing here.
  std::string currentLabel;
  int frameWidth() const { return 0; }
  int frameHeight() const { return 0; }
  int currentFrame() const { return 0; }
  void setCurrentFrame(int) {}
  void jumpAndPlay(std::string_view, bool = false) {}
};

}  // namespace rf
