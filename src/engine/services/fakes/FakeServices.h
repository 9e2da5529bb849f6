/*
 * Holds the fakes by value and gives the game a bundle of pointers to them. A test can therefore
 * script a fake before or after handing the bundle over, and the game meets the change on its next
 * call.
 */
#pragma once
// One fake of every platform service, on a simulated clock, wired into a Services bundle.
// Tests of the game make one, script the fakes they care about and hand services() in.
#include "core/Clock.h"
#include "engine/services/Services.h"
#include "engine/services/fakes/FakeAdverts.h"
#include "engine/services/fakes/FakeAnalytics.h"
#include "engine/services/fakes/FakeApplication.h"
#include "engine/services/fakes/FakeAssetLoader.h"
#include "engine/services/fakes/FakeBilling.h"
#include "engine/services/fakes/FakeHttpClient.h"
#include "engine/services/fakes/FakeImmersive.h"
#include "engine/services/fakes/FakeNotifications.h"
#include "engine/services/fakes/FakeRewardedVideo.h"
#include "engine/services/fakes/FakeSocialNetwork.h"
#include "engine/services/fakes/FakeSoundSystem.h"
#include "engine/services/fakes/FakeVibration.h"
#include "engine/services/fakes/FakeVideoPlayer.h"
#include "engine/services/fakes/FakeWebPage.h"

namespace rf {

// Bundles point into this object, so it must outlive their users and must not be moved while they
// are in use.
struct FakeServices {
  SimulatedClock clock;
  FakeApplication application;
  FakeAssetLoader assets;
  FakeSoundSystem sound;
  FakeVideoPlayer video;
  FakeHttpClient http;
  FakeWebPage web;
  FakeBilling billing;
  FakeSocialNetwork social;
  FakeNotifications notifications;
  FakeVibration vibration;
  FakeRewardedVideo rewardedVideo;
  FakeAdverts adverts;
  FakeAnalytics analytics;
  FakeImmersive immersive;
  // Assigned into the bundle by services(), so set it before that call; later changes here do not
  // reach a bundle already made.
  DeviceFacts device{"Desktop", "Test machine", "Linux", "en", "", 1, ""};

  // Repeated calls give separate bundles over the same fakes, so they share one clock and one set
  // of records.
  Services services() {
    Services s;
    s.clock = &clock;
    s.application = &application;
    s.assets = &assets;
    s.sound = &sound;
    s.video = &video;
    s.http = &http;
    s.web = &web;
    s.billing = &billing;
    s.social = &social;
    s.notifications = &notifications;
    s.vibration = &vibration;
    s.rewardedVideo = &rewardedVideo;
    s.adverts = &adverts;
    s.analytics = &analytics;
    s.immersive = &immersive;
    s.device = device;
    return s;
  }
};

}  // namespace rf
