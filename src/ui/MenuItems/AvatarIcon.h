#pragma once
// An avatar picture with a lock. init("BLANK") shows nothing, init("LOCKED") shows the lock, any
// other name the avatar's picture from the avatar cache, above the lock (which init never hides
// again). A name the cache does not hold shows nothing.
#include <memory>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/display/Bitmap.h"

namespace rf {

class AvatarIcon : public MovieClip {
 public:
  static constexpr const char* kBlank = "BLANK";
  static constexpr const char* kLocked = "LOCKED";
  static constexpr double kPictureInset = 6.6;

  AvatarIcon();

  DisplayObject& lock;
  std::string iconName;  // written and read by the avatar picker
  double iconID = 0;

  void init(std::string_view avatar);
  Bitmap* picture() const { return picture_.get(); }

 private:
  std::shared_ptr<Bitmap> picture_;
};

}  // namespace rf
