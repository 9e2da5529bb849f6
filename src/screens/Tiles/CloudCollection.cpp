/*
 * Runs the clouds as a chain of delayed calls: spawnCloud adds a cloud, starts its drift and
 * schedules the next spawn. A cloud that reports its end leaves both the list and the display.
 * Pausing breaks the chain after a short delay, and resuming starts it again.
 */
#include "screens/Tiles/CloudCollection.h"

#include <algorithm>

#include "core/Random.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/time/Scheduler.h"
#include "model/ModelServices.h"
#include "screens/Tiles/Cloud.h"

namespace rf {
namespace {

constexpr const char* kSpawn = "spawn";
constexpr const char* kPause = "pause";

}  // namespace

CloudCollection::CloudCollection() {
  setMouseEnabled(false);
  setMouseChildren(false);
  for (int i = 0; i < kStartClouds; ++i) spawnCloud(i);
}

// Clouds are cosmetic: their draws never touch the rules' source.
int CloudCollection::wholeUpTo(int last) { return ModelServices::cosmetic().pick(last + 1); }

void CloudCollection::spawnCloud(int index) {
  // Without this the constructor's four calls would each leave a chain of spawns running.
  if (auto* s = Scheduler::current()) s->killDelayedCallsTo(this, kSpawn);
  auto cloud = ClipLibrary::current()->makeAs<Cloud>("Cloud");
  cloud->gotoAndStop(1 + wholeUpTo(Cloud::kPictures - 1));
  cloud->setY(wholeUpTo(kAreaHeight));
  cloud->setX(index >= 0 ? wholeUpTo(kAreaWidth) : kSpawnX);
  // The draw is 0 to 4, so the scale runs from 0.7 * 1.4 = 0.98 to 1.1 * 1.4 = 1.54.
  const double scale = (kScaleBase + wholeUpTo(kScaleSteps - 1) * kScaleStep) * kScaleFactor;
  const bool mirrored = wholeUpTo(1) == 1;
  cloud->setScaleX(mirrored ? -scale : scale);
  cloud->setScaleY(scale);
  // The listener holds a plain pointer, since a shared one would make the cloud keep itself alive.
  cloud->on(Cloud::kRemoveCloud, this, "remove", [this, c = cloud.get()](Event&) { removeCloud(c); });
  addChild(cloud);
  clouds.push_back(cloud);
  cloud->move();
  scheduleSpawn();
}

void CloudCollection::scheduleSpawn() {
  auto* s = Scheduler::current();
  if (!s) return;
  // With a spawnRate of 10 the draw is 0 to 9, which gives 1 to 10 whole seconds.
  const double seconds = 1 + wholeUpTo(static_cast<int>(spawnRate) - 1);
  s->delayedCall(seconds, this, kSpawn, [this] { spawnCloud(); });
}

void CloudCollection::removeCloud(Cloud* cloud) {
  const auto it = std::find_if(clouds.begin(), clouds.end(), [cloud](const auto& c) { return c.get() == cloud; });
  if (it == clouds.end()) return;
  // The cloud is still sending its event: it is kept until the next one leaves.
  leaving_ = *it;
  clouds.erase(it);
  removeChild(cloud);
}

void CloudCollection::beginSpawn() {
  if (isSpawning) return;
  isSpawning = true;
  scheduleSpawn();
}

void CloudCollection::pauseMove() {
  auto* s = Scheduler::current();
  if (!s) return;
  // Nothing stops at once: a resumeMove within the half second kills this call, and the clouds
  // drift on undisturbed.
  s->delayedCall(kPauseDelaySeconds, this, kPause, [this] {
    if (auto* now = Scheduler::current()) now->killDelayedCallsTo(this, kSpawn);
    for (const auto& cloud : clouds) cloud->pauseMove();
    setVisible(false);
  });
}

void CloudCollection::resumeMove() {
  auto* s = Scheduler::current();
  if (s) s->killDelayedCallsTo(this, kPause);
  for (const auto& cloud : clouds) cloud->resumeMove();
  setVisible(true);
  // A spawn may still be waiting if the pause never took effect; it is replaced, not doubled.
  if (s) s->killDelayedCallsTo(this, kSpawn);
  scheduleSpawn();
}

}  // namespace rf
