/*
 * Scatters streaks over a widened area and moves them by whole time steps on each frame. init
 * reads the settings, fills the drop list and registers update with the scheduler; dispose
 * unregisters it and empties the list. Each drop keeps its random size, which sets both its scale
 * and its falling speed, so small streaks fall more slowly.
 */
#include "ui/Title/Rain.h"

#include <cmath>

#include "engine/clips/ClipLibrary.h"
#include "engine/time/Scheduler.h"
#include "model/ModelServices.h"

namespace rf {
namespace {

constexpr int kMaxSizeTenths = 13;
constexpr double kWidthMargin = 1.2;
constexpr const char* kDropSymbol = "Drop";

}  // namespace

std::shared_ptr<DisplayObject> Rain::makeDrop() const {
  if (auto* library = ClipLibrary::current(); library && library->hasSymbol(kDropSymbol)) return library->make(kDropSymbol);
  // Without the designed streak (tests without a library), a drawn one serves.
  auto streak = std::make_shared<Shape>();
  streak->graphics().lineStyle(2, 0xC8DCE6, 0.5);
  streak->graphics().moveTo(0, 0);
  streak->graphics().lineTo(-6, 40);
  return streak;
}

void Rain::init(int dropCount, int fallSpeed, int windSpeed, int areaWidth, int areaHeight,
                std::string_view direction) {
  fall_ = fallSpeed;
  wind_ = windSpeed;
  // The area is widened so that drifting streaks still cover its edge: 1280 becomes 1536.
  width_ = static_cast<int>(areaWidth * kWidthMargin);
  height_ = areaHeight;
  right_ = direction == "right";
  offset_ = right_ ? -kOffset : kOffset;
  auto& random = ModelServices::cosmetic();
  for (int i = 0; i < dropCount; ++i) {
    Drop drop{makeDrop(), 0};
    drop.clip->setX(random.next() * (width_ + offset_));
    drop.clip->setY(random.next() * height_);
    // The pick runs from 0 to 12, so sizes go from 0.1 to 1.3.
    drop.size = (1 + random.pick(kMaxSizeTenths)) / 10.0;
    // A negative horizontal scale mirrors the streak, so it leans the other way for rain drifting
    // right.
    drop.clip->setScaleX(right_ ? -drop.size : drop.size);
    drop.clip->setScaleY(drop.size);
    addChild(drop.clip);
    drops_.push_back(drop);
  }
  gathered_ = 0;
  if (auto* scheduler = Scheduler::current()) {
    // The clock is read here so that the first update counts only the time since init.
    last_ = scheduler->now();
    scheduler->onFrame(this, &Rain::update);
  }
  running_ = true;
}

void Rain::dispose() {
  running_ = false;
  if (auto* scheduler = Scheduler::current()) scheduler->offFrame(this, &Rain::update);
  drops_.clear();
}

void Rain::recycle(Drop& drop) {
  auto& random = ModelServices::cosmetic();
  drop.clip->setY(-drop.clip->height());
  // The range reaches 100 past the side the wind blows from. With a width of 1536, rain to the
  // right restarts between -100 and 1536, rain to the left between 0 and 1636.
  drop.clip->setX(right_ ? random.next() * (width_ - 2 * offset_) + 2 * offset_
                         : random.next() * (width_ + 2 * offset_));
}

void Rain::update() {
  if (!running_) return;
  auto* scheduler = Scheduler::current();
  const double now = scheduler ? scheduler->now() : last_;
  gathered_ += now - last_;
  last_ = now;
  // With 50 ms gathered this gives 2 steps, and the remaining 10 ms are kept below for the next
  // frame.
  const int steps = static_cast<int>(gathered_ / kStepMs);
  if (steps >= 1) {
    auto& random = ModelServices::cosmetic();
    for (auto& drop : drops_) {
      // One draw per drop and update scales the fall of all its steps, so streaks fall unevenly.
      const double r = random.next();
      auto& clip = *drop.clip;
      clip.setX(right_ ? clip.x() + wind_ * steps : clip.x() - wind_ * drop.size * steps);
      clip.setY(clip.y() + r * fall_ * drop.size * steps);
      if (clip.y() > height_ + clip.height()) recycle(drop);
    }
  }
  gathered_ = std::fmod(gathered_, kStepMs);
}

}  // namespace rf
