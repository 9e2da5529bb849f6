#include "screens/Tiles/AllyItem.h"

#include <cmath>
#include <cstddef>

#include "engine/clips/ClipLibrary.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"
#include "engine/render/CpuRenderer.h"
#include "model/LevelManager.h"
#include "model/Social/FriendObject.h"
#include "screens/Cards/XpMeter.h"
#include "ui/MenuItems/AvatarIcon.h"

namespace rf {

namespace {

// Room around the sign's measured box, so that no edge pixel of its outline is cut.
constexpr double kSignMargin = 2;

// Averages each square of `factor` x `factor` premultiplied pixels into one.
std::shared_ptr<Image> shrink(const Image& big, int factor, double density) {
  auto out = Image::create(big.width() / factor, big.height() / factor, density);
  const int samples = factor * factor;
  for (int y = 0; y < out->height(); ++y) {
    for (int x = 0; x < out->width(); ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < factor; ++sy) {
        const std::uint8_t* row = big.data() + std::ptrdiff_t{y * factor + sy} * big.stride() +
                                  std::ptrdiff_t{x} * factor * 4;
        for (int sx = 0; sx < factor * 4; ++sx) sum[sx % 4] += row[sx];
      }
      std::uint8_t* px = out->data() + std::ptrdiff_t{y} * out->stride() + std::ptrdiff_t{x} * 4;
      for (int k = 0; k < 4; ++k) px[k] = static_cast<std::uint8_t>((sum[k] + samples / 2) / samples);
    }
  }
  out->markChanged();
  return out;
}

// The picture of the designed sign and where its top-left corner lies in the sign's own units.
struct SignPicture {
  std::shared_ptr<Image> image;
  Point origin;
};

SignPicture paintSign(const DisplayObject& sign) {
  const Rect box = sign.localBounds().value_or(Rect{});
  const double left = std::floor(box.x - kSignMargin);
  const double top = std::floor(box.y - kSignMargin);
  const int w = static_cast<int>(std::ceil(box.right() + kSignMargin - left));
  const int h = static_cast<int>(std::ceil(box.bottom() + kSignMargin - top));
  constexpr int fine = AllyItem::kSignDensity * AllyItem::kSignOversample;
  Image big(std::max(1, w * fine), std::max(1, h * fine), fine);
  Matrix shift;
  shift.tx = -left;
  shift.ty = -top;
  drawInto(big, sign, shift);
  return {shrink(big, AllyItem::kSignOversample, AllyItem::kSignDensity), {left, top}};
}

// Puts one shared picture of the designed sign where the sign stood, and drops the vector sign.
DisplayObject& shareSign(MovieClip& slot) {
  // Painted once for the run: boards of slots are made and dropped often (a change of board, the
  // overview), and the picture is small. Never destroyed, so that no picture outlives the list of
  // freed textures at exit.
  static auto* const shared = new SignPicture;
  DisplayObject& sign = slot.child("addGfx");
  if (!shared->image) *shared = paintSign(sign);
  auto picture = std::make_shared<Bitmap>(shared->image, true);
  Matrix at;
  at.tx = shared->origin.x;
  at.ty = shared->origin.y;
  picture->setTransform(sign.transform() * at);
  picture->setVisible(sign.visible());
  picture->setMouseEnabled(sign.mouseEnabled());
  const int index = slot.getChildIndex(&sign);
  slot.removeChild(&sign);
  picture->setName("addGfx");
  slot.addChildAt(picture, index);
  return *picture;
}

}  // namespace

AllyItem::AllyItem() : addGfx(shareSign(*this)) {}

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
