#pragma once
// An avatar icon showing a picture that fills its frame, whatever size the picture was drawn at.
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"
#include "ui/MenuItems/AvatarIcon.h"

namespace rf {

inline void showAvatar(AvatarIcon& icon, std::string_view name) {
  icon.init(name);
  auto* picture = icon.picture();
  if (!picture || !picture->image()) return;
  const double inner = icon.child("frame").width() - 2 * AvatarIcon::kPictureInset;
  picture->setScale(inner / picture->image()->unitWidth());
}

}  // namespace rf
