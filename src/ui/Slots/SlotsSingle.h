#pragma once
// A single slot-machine reel: a strip of slot pictures seen through a window one slot high. The
// caller decides the outcome; spin() shows it and sends "DONE" once the reel stands on the
// target slot. The strip is drawn into one picture that the window shows wrapped, so the
// turning reel repeats without end and is drawn as one picture.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Random.h"
#include "engine/clips/MovieClip.h"
#include "engine/display/Bitmap.h"
#include "engine/time/Tweens.h"
#include "ui/Slots/ReelChallenge.h"

namespace rf {

namespace slotEvents {
inline constexpr std::string_view SoundSlot = "SOUND_SLOT";
inline constexpr std::string_view Started = "STARTED";
inline constexpr std::string_view SoundSlotStop = "SOUND_SLOT_STOP";
inline constexpr std::string_view Done = "DONE";
}  // namespace slotEvents

class SlotsSingle : public MovieClip {
 public:
  static constexpr double objectHeight = 77;
  static constexpr double kStripX = 10;
  static constexpr const char* kStripName = "strip";
  static constexpr const char* kStripSymbol = "SlotReel";
  static constexpr double kSafetySeconds = 4;
  static constexpr double kBlessingDelaySeconds = 0.5;
  static constexpr double kWindowDensity = 2;

  SlotsSingle();
  ~SlotsSingle() override;

  std::string type;
  double val1 = 0;
  std::vector<double> targetValues;

  void init(std::uint32_t numSlots, bool isPlayer = false);
  void initRetake();
  void spin(double target, std::string_view type = "DEFAULT");
  void spinBlessings(bool blessed, RandomSource& random);
  void spinEffects(double target) { spin(target, "EFFECT"); }
  void terminateSpin();

  bool isSpinning() const { return spinning_; }
  std::uint32_t numObjects() const { return numObjects_; }
  double stripLength() const { return numObjects_ * objectHeight; }
  ReelChallenge* strip() const { return strip0_.get(); }
  // Seconds for one strip length, and milliseconds before the stop begins, for a kind of spin.
  static double loopSeconds(std::string_view type, std::uint32_t numSlots);
  static double stopDelayMs(std::string_view type, std::uint32_t numSlots);

 private:
  template <class Build>
  void replaceStrip(std::uint32_t numSlots, Build build);
  void drawWindow();
  void placeWindow();
  void beginStop();
  void endSpin();

  DisplayObject& overlayShadow_;
  std::shared_ptr<ReelChallenge> strip0_;
  std::shared_ptr<Sprite> window_;
  std::shared_ptr<Shape> windowMask_;
  std::shared_ptr<Bitmap> pictures_[2];
  std::uint32_t numObjects_ = 0;
  bool spinning_ = false;
  double currentDuration_ = 0;
  TweenId loop_ = 0;
  TweenId final_ = 0;
  bool isBlessed_ = false;
  double blessingTarget_ = 0;
};

}  // namespace rf
