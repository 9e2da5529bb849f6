/*
 * Keeps the column of rows and moves it down, by one slide per break in practice or by a
 * clock-driven fall in a scored game. Breaking the lowest row adds a new one on top, which takes
 * any deposit waiting in pending_. The scheduler calls onFrame while the fall runs, and events
 * tell the owner when it starts and when it is lost. Call reset before the first break, since the
 * constructor adds no rows.
 */
#include "screens/MiniGame2/ItemCollection.h"

#include <cmath>

#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "model/Reward.h"
#include "screens/MiniGame2/ItemRow.h"
#include "screens/MiniGame2/MiningFrame.h"

namespace rf {

ItemCollection::ItemCollection() {
  shatters_ = std::make_shared<Sprite>();
  shatters_->setMouseEnabled(false);
  addChild(shatters_);
}

ItemCollection::~ItemCollection() { stopFall(); }

void ItemCollection::reset(bool practice) {
  stopFall();
  for (auto& row : rows) {
    if (auto* tweens = Tweens::current()) tweens->killTweensOf(*row);
    removeChild(row.get());
  }
  rows.clear();
  pending_ = nullptr;
  rowCount = 0;
  level = 0;
  speedIncrease = kStartIncrease;
  isPractice = practice;
  if (!isPractice) speed = kDefaultSpeed;
  extraDistance = 0;
  accumulated_ = 0;
  over = false;
  setX(kStartX);
  setY(kStartY);
  for (int i = 0; i < kRows; ++i) addRow();
}

void ItemCollection::addRow() {
  auto row = std::make_shared<ItemRow>(pending_);
  pending_ = nullptr;
  row->setY(rows.empty() ? 0 : rows.front()->y() - kPitch * static_cast<double>(rows.size()));
  // Index 0 keeps rows drawn beneath the shatter layer, which the constructor added first.
  addChildAt(row, 0);
  rows.push_back(row);
  ++rowCount;
}

void ItemCollection::removeCurrent() {
  if (rows.empty()) return;
  auto lowest = rows.front();
  shatter(*lowest);
  if (auto* tweens = Tweens::current()) tweens->killTweensOf(*lowest);
  removeChild(lowest.get());
  rows.erase(rows.begin());
  addRow();
  if (isPractice) {
    slide();
    return;
  }
  if (!falling && !over) startFall();
  // When quick breaks leave the column high, the fall gets a distance to catch up. With rows[1] at
  // -600 and rows[2] at -728.7, it is 600 - 520 = 80.
  if (rows.size() > 2 && rows[2]->y() < kCatchUpLine) {
    const double distance = -rows[1]->y() + kCatchUpLine;
    if (distance > 0) extraDistance = distance;
  }
  // After reset rowCount is 7, so the first break makes it 8 and already quickens the fall; the
  // next time is at 12.
  if (rowCount % kRowsPerLevel == 0) speedUp();
}

void ItemCollection::speedUp() {
  ++level;
  if (level % kLevelsPerIncrease == 0 && speedIncrease < kIncreaseCap) speedIncrease += kIncreaseStep;
  // speed is the milliseconds per step, so a factor below 1 quickens the fall: 23.1 becomes 20.097
  // at level 1.
  speed = speed * speedIncrease;
}

void ItemCollection::slide() {
  auto* tweens = Tweens::current();
  for (auto& row : rows) {
    // A slide still running ends first, so quick taps add up to whole rows.
    if (tweens) tweens->killTweensOf(*row, true);
    const double target = row->y() + kPitch;
    if (tweens) {
      tweens->to(*row, kSlideSeconds, {.y = target});
    } else {
      row->setY(target);
    }
  }
}

void ItemCollection::shatter(ItemRow& row) {
  auto pieces = std::make_shared<MiningFrame>(row.bitmapString + "_SHATTER", row.mirrored);
  pieces->setX(row.block().x());
  pieces->setY(row.y() + row.block().y());
  // The pieces go on their own layer because the broken row is about to leave the column.
  shatters_->addChild(pieces);
  auto* tweens = Tweens::current();
  if (!tweens) {
    shatters_->removeChild(pieces.get());
    return;
  }
  const double delay = row.reward ? kShatterDepositDelay : 0;
  tweens->to(*pieces, kShatterSeconds,
             {.alpha = 0, .delay = delay, .owner = this, .onComplete = [this, p = pieces.get()] {
                shatters_->removeChild(p);
              }});
}

void ItemCollection::startFall() {
  auto* scheduler = Scheduler::current();
  falling = true;
  lastFrame_ = scheduler ? scheduler->now() : 0;
  accumulated_ = 0;
  if (scheduler) scheduler->onFrame(this, "fall", [this] { onFrame(); });
  dispatch(miningEvents::GameStarted, false);
}

void ItemCollection::stopFall() {
  falling = false;
  // The frame callback holds a plain this, so the destructor has to come through here too.
  if (auto* scheduler = Scheduler::current()) scheduler->offFrame(this, "fall");
}

void ItemCollection::onFrame() {
  auto* scheduler = Scheduler::current();
  if (!scheduler) return;
  const double now = scheduler->now();
  fall(now - lastFrame_);
  lastFrame_ = now;
}

void ItemCollection::fall(double ms) {
  if (!falling) return;
  accumulated_ += ms;
  // Only whole steps move the rows, and the rest of the time is carried over. At 23.1 ms a step,
  // 50 ms gives 2 steps, or 8 units, and leaves 3.8 ms.
  const double steps = std::floor(accumulated_ / speed);
  double distance = steps * kStepUnits;
  if (steps >= 1) accumulated_ -= steps * speed;
  if (extraDistance > 0) {
    distance *= kCatchUpFactor;
    extraDistance -= distance;
  }
  if (distance <= 0) return;
  for (auto& row : rows) row->setY(row->y() + distance);
  if (!rows.empty() && rows.front()->y() > kLossLine) {
    stopFall();
    // Keeps a later break from starting the fall again before the next reset.
    over = true;
    dispatch(miningEvents::GameOver, false);
  }
}

}  // namespace rf
