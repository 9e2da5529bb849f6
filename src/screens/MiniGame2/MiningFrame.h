#pragma once
// One picture of the mining sheet by its frame name ("GOLD3", "DEFAULT1_SHATTER", "BUTTON_HACK"),
// centred on its own origin and mirrored when asked. Empty while the sheet is not loaded.
#include <memory>
#include <string_view>

#include "engine/display/Sprite.h"

namespace rf {

class Bitmap;

class MiningFrame : public Sprite {
 public:
  explicit MiningFrame(std::string_view frame, bool mirrored = false);
  Bitmap& picture() { return *picture_; }

 private:
  std::shared_ptr<Bitmap> picture_;
};

}  // namespace rf
