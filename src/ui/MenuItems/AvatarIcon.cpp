/*
 * Swaps the avatar picture by name, dropping the previous one first.
 */
#include "ui/MenuItems/AvatarIcon.h"

#include "ui/Bitmaps/AvatarCollection.h"

namespace rf {

AvatarIcon::AvatarIcon() : lock(child("lock")) {
  stop();
  lock.setVisible(false);
}

void AvatarIcon::init(std::string_view avatar) {
  // Done before any name is checked, so every early return below leaves no old picture behind.
  if (picture_) {
    removeChild(picture_.get());
    picture_.reset();
  }
  if (avatar == kBlank) return;
  if (avatar == kLocked) {
    lock.setVisible(true);
    return;
  }
  if (!AvatarCollection::hasBitmap(avatar)) return;
  picture_ = AvatarCollection::getBitmap(avatar);
  if (!picture_) return;
  // Moves the picture inside the frame's border.
  picture_->setPosition(kPictureInset, kPictureInset);
  addChild(picture_);
}

}  // namespace rf
