/*
 * Builds the services, gathers pointers to them in one bundle, and drives them through poll()
 * while idleMs() tells the loop how long it may wait. The bundle points at this object's own
 * members, so it is valid only as long as this object stays where it is.
 */
#include "platform/DesktopServices.h"

#include <cmath>

#include "platform/BuildConfig.h"
#include "platform/DesktopDeviceFacts.h"

namespace rf {

namespace {
constexpr double kVideoFrameMs = 1000.0 / 60;  // while a video plays, look for frames this often
}

DesktopServices::DesktopServices(const std::string& assetsFolder, Clock& clock, Application& application,
                                 const Waker& waker, const std::string& dataFolder)
    : assets(assetsFolder, waker), sound(assetsFolder, waker), video(assetsFolder, waker, sound.filmSound()),
      notifications(assetsFolder, desktopNotificationService()),
      rewardedVideo(video, assetsFolder) {
  services_.clock = &clock;
  services_.application = &application;
  services_.assets = &assets;
  services_.sound = &sound;
  services_.video = &video;
  services_.http = &http;
  services_.web = &web;
  services_.billing = &billing;
  services_.social = &social;
  services_.notifications = &notifications;
  services_.vibration = &vibration;
  services_.rewardedVideo = &rewardedVideo;
  services_.adverts = &adverts;
  services_.analytics = &analytics;
  services_.immersive = &immersive;
  services_.device = desktopDeviceFacts();
  // Must come before the setFolder() calls below, which read the folder from here.
  if (!dataFolder.empty()) services_.device.dataFolder = dataFolder;
  services_.settings = buildSettings();
  billing.setFolder(services_.device.dataFolder);
  social.setFolder(services_.device.dataFolder);
  analytics.setFolder(services_.device.dataFolder);
}

void DesktopServices::poll(double nowMs) {
  assets.poll();
  http.poll();
  sound.poll();
  // Runs before rewardedVideo.poll(), which then picks up the newest frame in the same turn.
  video.poll(nowMs);
  billing.poll();
  social.poll();
  rewardedVideo.poll(nowMs);
  notifications.poll(nowMs);
}

double DesktopServices::idleMs() const {
  double ms = http.idleMs();
  if (video.status() == VideoStatus::Playing) ms = std::min(ms, kVideoFrameMs);
  // Their answers are already queued and need only the next poll, so the loop must not sleep.
  if (billing.busy() || social.busy()) ms = 0;
  if (rewardedVideo.busy()) ms = std::min(ms, kVideoFrameMs);
  ms = std::min(ms, notifications.idleMs());
  return ms;
}

}  // namespace rf
