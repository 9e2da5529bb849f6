/*
 * Switches a die between two looks, a still face picture and a tumbling sheet animation. animate()
 * stores the result and starts the tumble, tick() advances it by clock time on the scheduler's
 * frames, and stopAnim() ends it and draws the stored face. isAnimating decides which look holds:
 * while it is set, drawFace() does nothing, so a change of brightness made in mid-throw shows once
 * the tumble ends.
 */
#include "screens/Dice/DiceBattle.h"

#include <cmath>
#include <string>

#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/time/Scheduler.h"
#include "model/ModelServices.h"
#include "screens/Dice/DiceEvents.h"
#include "ui/SpriteSheets/SPRITESHEETS.h"

namespace rf {
namespace {

constexpr int kTumbleFrames = 5;  // "ROLL" covers frames 1 to 5 of the sheet
constexpr double kDisabledBrightness = 0.5;

std::string facePath(int value) { return "dice/BmpDice" + std::to_string(value) + ".png"; }

double now() { return Scheduler::current() ? Scheduler::current()->now() : 0; }

}  // namespace

DiceBattle::DiceBattle() {
  stop();
  // A face from 1 to 6 stands in until the first throw, so there is a picture to draw on reaching
  // the stage.
  endValue = ModelServices::cosmetic().pick(kFaces) + 1;
  on(events::AddedToStage, this, &DiceBattle::onAdded);
  on(events::RemovedFromStage, this, &DiceBattle::onRemoved);
}

DiceBattle::~DiceBattle() {
  if (auto* s = Scheduler::current()) s->offFrame(this, &DiceBattle::tick);
}

// The value goes unchecked into the picture's file name when the tumble ends, so it must lie from
// 1 to 6.
void DiceBattle::animate(int value) {
  endValue = value;
  startTumble();
  dispatch(diceEvents::SoundDice, true);
}

void DiceBattle::resetDiceAnim() {
  if (!isAnimating) return;
  startTumble();
}

void DiceBattle::startTumble() {
  if (animation) removeChild(animation.get());
  auto& images = ClipLibrary::current()->images();
  auto sheet = images.image(ANIMATIONS::diceWhiteSheet);
  animation = std::make_shared<SpriteSheetClip>(*sheet, ANIMATIONS::diceWhiteSheetData);
  animation->setPosition(kTumbleX, kTumbleY);
  animation->jumpAndStop("ROLL");
  addChild(animation);
  freeFace();
  isAnimating = true;
  advanced_ = 0;
  dt = 0;
  _t = now();
  if (auto* s = Scheduler::current()) {
    // A restart gets here with tick() still registered; taking it off first keeps a single
    // registration.
    s->offFrame(this, &DiceBattle::tick);
    s->onFrame(this, &DiceBattle::tick);
  }
}

void DiceBattle::tick() {
  if (!animation) return;
  const double t = now();
  dt += t - _t;
  _t = t;
  // Whole frames are taken and the remainder stays in dt: 60 ms give 2 frames of 23 ms and leave
  // 14 ms, so the tumble goes from frame 1 to frame 3.
  const int frames = static_cast<int>(std::floor(dt / kFrameMs));
  if (frames <= 0) return;
  dt -= frames * kFrameMs;
  advanced_ = (advanced_ + frames) % kTumbleFrames;
  animation->setCurrentFrame(1 + advanced_);
}

int DiceBattle::tumbleFrame() const { return animation ? animation->currentFrame() : 0; }

void DiceBattle::stopAnim() {
  if (auto* s = Scheduler::current()) s->offFrame(this, &DiceBattle::tick);
  if (animation) removeChild(animation.get());
  animation.reset();
  // This has to be cleared before drawFace(), which returns at once while it is set.
  isAnimating = false;
  _t = -1;
  dt = 0;
  drawFace();
}

void DiceBattle::showDisabled() {
  isDisabled = true;
  drawFace();
}

void DiceBattle::hideDisabled() {
  isDisabled = false;
  drawFace();
}

void DiceBattle::drawFace() {
  if (isAnimating) return;
  freeFace();
  // Held while it is read: the source keeps a picture only while something shows it.
  const auto picture = ClipLibrary::current()->images().image(facePath(endValue));
  const Image& source = *picture;
  // The brightness is applied to a copy, which leaves the library's picture unaltered for a later
  // draw at full brightness.
  auto copy = Image::create(source.width(), source.height(), source.density());
  const auto bytes = static_cast<std::size_t>(source.stride()) * static_cast<std::size_t>(source.height());
  const std::uint8_t* from = source.data();
  std::uint8_t* to = copy->data();
  // Premultiplied colour: halving red, green and blue darkens the face and keeps its alpha.
  const double brightness = isDisabled ? kDisabledBrightness : 1.0;
  for (std::size_t i = 0; i < bytes; ++i) {
    to[i] = (i % 4 == 3) ? from[i] : static_cast<std::uint8_t>(from[i] * brightness);
  }
  copy->markChanged();
  face = std::make_shared<Bitmap>(copy, true);
  face->setName("face");
  face->setMouseEnabled(false);
  addChildAt(face, 0);
}

void DiceBattle::freeFace() {
  if (!face) return;
  removeChild(face.get());
  face.reset();
}

void DiceBattle::onAdded(Event& e) {
  if (e.target == this) drawFace();
}

void DiceBattle::onRemoved(Event& e) {
  if (e.target == this) freeFace();
}

}  // namespace rf
