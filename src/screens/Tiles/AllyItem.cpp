#include "screens/Tiles/AllyItem.h"

#include "engine/clips/ClipLibrary.h"
#include "model/LevelManager.h"
#include "model/Social/FriendObject.h"
#include "screens/Cards/XpMeter.h"
#include "ui/MenuItems/AvatarIcon.h"

namespace rf {

AllyItem::AllyItem() : addGfx(child("addGfx")) {}

AvatarIcon& AllyItem::avatar() {
  if (!avatar_) {
    avatar_ = ClipLibrary::current()->makeAs<AvatarIcon>("AvatarIcon");
    avatar_->setName("avatar");
    avatar_->setPosition(kAvatarX, kAvatarY);
    avatar_->setScale(kAvatarScale);
    addChild(avatar_);
  }
  return static_cast<AvatarIcon&>(*avatar_);
}

XpMeter& AllyItem::xpMeter() {
  if (!meter_) {
    meter_ = ClipLibrary::current()->makeAs<XpMeter>("XpMeter");
    meter_->setName("xpMeter");
    meter_->setPosition(kMeterX, kMeterY);
    meter_->setScale(kMeterScale);
    addChild(meter_);
  }
  return static_cast<XpMeter&>(*meter_);
}

void AllyItem::setDefault() {
  addGfx.setVisible(true);
  if (meter_) meter_->setVisible(false);
  if (avatar_) {
    avatar().init(AvatarIcon::kBlank);
    avatar_->setVisible(false);
  }
}

void AllyItem::init(const FriendObject& ally) {
  addGfx.setVisible(false);
  avatar().init(ally.playerAvatar);
  avatar_->setVisible(true);
  xpMeter().init(LevelManager::getLevel("player", ally.xp));
  meter_->setVisible(true);
}

}  // namespace rf
