#pragma once
// The ally slot of an owned tile: the avatar and level badge of the ally stationed there, or the
// sign of a free slot. Every owned tile has one and most hold no ally, so the avatar and badge
// are made when the first ally shows, and the free-slot sign is one picture shared by all slots:
// the designed vector sign is painted into it once, since a board of 93 slots would otherwise
// cut and send its outlines again on every frame.
#include <memory>

#include "engine/clips/MovieClip.h"

namespace rf {

class AvatarIcon;
class XpMeter;
class FriendObject;
class Image;

class AllyItem : public MovieClip {
 public:
  static constexpr double kAvatarX = -36;
  static constexpr double kAvatarY = -36;
  static constexpr double kAvatarScale = 0.64;
  static constexpr double kMeterX = 12;
  static constexpr double kMeterY = 14;
  static constexpr double kMeterScale = 0.75;
  // Pixels per unit of the shared sign, like the shipped art; it is painted at kSignOversample
  // times that and averaged down, so that its round edges are smooth.
  static constexpr int kSignDensity = 2;
  static constexpr int kSignOversample = 4;

  AllyItem();

  void setDefault();
  void init(const FriendObject& ally);

  DisplayObject& addGfx;
  AvatarIcon& avatar();
  XpMeter& xpMeter();
  bool showsAlly() const { return avatar_ && avatar_->visible(); }

 private:
  std::shared_ptr<DisplayObject> avatar_;
  std::shared_ptr<DisplayObject> meter_;
};

}  // namespace rf
