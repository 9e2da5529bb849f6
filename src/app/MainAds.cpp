/*
 * Runs the cycle of rewarded videos: request one, report its state on the open buttons, play it,
 * pay the reward, then request the next. Three flags steer it: whether the service started,
 * whether a video is loaded and whether a request is under way. The service answers through one
 * result callback, which moves the flags on. The reward type is set by the button's handler before
 * playing and read again when the video ends, so it must not change in between.
 */
#include "app/MainAds.h"

#include "app/Main.h"
#include "core/Log.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/Vibration.h"
#include "engine/time/Scheduler.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"
#include "ui/MenuItems/Menu.h"
#include "ui/popups/RefillScreen.h"
#include "ui/util/Zoomer.h"

namespace rf {
namespace {

constexpr std::string_view kViewDay = "videoViewDay";
constexpr std::string_view kViewCount = "videoViewCount";
constexpr std::string_view kPoints = "IP";
constexpr std::string_view kCure = "CURE";

// Without a current scheduler the call is dropped, not run at once.
void later(double seconds, MainAds* owner, std::string_view tag, std::function<void()> fn) {
  if (auto* s = Scheduler::current()) s->delayedCall(seconds, owner, tag, std::move(fn));
}

// The watch-video parts of the open boxes: a tint over the button and a spinner beside it.
struct VideoButton {
  DisplayObject* tint = nullptr;
  DisplayObject* spinner = nullptr;
};

DisplayObjectContainer* containerOf(DisplayObject* o) { return o ? o->asContainer() : nullptr; }

// Looks the buttons up afresh on each call, since the boxes come and go; with both closed the list
// is empty. Either pointer of an entry may be null and has to be checked before use.
std::vector<VideoButton> openVideoButtons(Main& m) {
  std::vector<VideoButton> found;
  if (auto* tap = containerOf(m.refillScreen ? m.refillScreen->getChildByName("tapBtn") : nullptr)) {
    found.push_back({tap->getChildByName("tint"), tap->getChildByName("spinner")});
  }
  auto* box = containerOf(m.getChildByName("cardBox"));
  if (auto* cure = containerOf(box ? box->getChildByName("cureBtn") : nullptr)) {
    auto* ad = containerOf(cure->getChildByName("adBtn"));
    found.push_back({ad ? ad->getChildByName("tint") : nullptr, cure->getChildByName("spinner")});
  }
  return found;
}

}  // namespace

void MainAds::initFyber() {
  auto* video = m_.services.rewardedVideo;
  // The chain stops at the first failure, so a missing or unsupported service is never started. A
  // true fyberActive therefore also proves that the service pointer is set, which requestFyber and
  // playAdFyber rely on.
  fyberActive = video && video->supported() &&
                video->start(m_.services.settings.videoAppId, m_.services.settings.videoToken);
  if (!fyberActive) {
    log::info("rewarded videos: the service did not start");
    return;
  }
  // The callback is set before the first request is scheduled, so no answer to a request can
  // arrive without a receiver.
  video->onResult = [this](RewardedVideoResult r) { onFyberVideoStatus(r); };
  later(kFirstRequestS, this, "firstRequest", [this] { requestFyber(); });
}

void MainAds::requestFyber() {
  // Lets one request run at a time: fyberLoading stays set until a result clears it, and further
  // calls return without effect.
  if (fyberLoading || !fyberActive) return;
  fyberLoaded = false;
  fyberLoading = true;
  m_.services.rewardedVideo->request();
}

void MainAds::onFyberVideoStatus(RewardedVideoResult result) {
  switch (result) {
    case RewardedVideoResult::NotStarted:
      break;
    case RewardedVideoResult::Available:
      fyberLoaded = true;
      fyberLoading = false;
      checkFyber(false);
      break;
    case RewardedVideoResult::UnableToRequest:
    case RewardedVideoResult::Unavailable:
    case RewardedVideoResult::Error:
      // Clearing the flag lets a later call request again; no retry is scheduled from here.
      fyberLoading = false;
      break;
    case RewardedVideoResult::Started:
      checkFyber(false);
      break;
    case RewardedVideoResult::Finished:
      fyberVideoFinished(true);
      break;
    case RewardedVideoResult::ClosedEarly:
      fyberVideoFinished(false);
      break;
  }
}

// With the service running, tint and spinner show together until a video is loaded. Without it
// just the spinners are hidden and the tints keep their state.
void MainAds::checkFyber(bool request) {
  const auto buttons = openVideoButtons(m_);
  const auto spinners = [&buttons](bool on) {
    for (const auto& b : buttons) {
      if (b.spinner) b.spinner->setVisible(on);
    }
  };
  const auto tints = [&buttons](bool on) {
    for (const auto& b : buttons) {
      if (b.tint) b.tint->setVisible(on);
    }
  };
  if (!fyberActive) {
    spinners(false);
    return;
  }
  tints(!fyberLoaded);
  spinners(!fyberLoaded);
  if (!fyberLoaded && request) requestFyber();
}

void MainAds::playAdIP(Event*) {
  videoRewardType = kPoints;
  playAdFyber();
}

void MainAds::cureCardAdvert(Event*) {
  videoRewardType = kCure;
  playAdFyber();
}

void MainAds::playAdFyber() {
  auto& save = m_.save;
  const double today = TimeManager::getDayOfYear();
  // The count belongs to one day. It is reset before the limit is checked, so yesterday's views
  // never block today's first video.
  if (!save.has(kViewDay) || save.get(kViewDay).real() != today) {
    save.set(kViewDay, today);
    save.set(kViewCount, 0);
  }
  if (!fyberActive) {
    m_.popups.showFeedbackDialog("#adverts", "#ad_message4");
    return;
  }
  if (!fyberLoaded) {
    m_.popups.showFeedbackDialog("#adverts", "#ad_message1");
    requestFyber();
    return;
  }
  // With a limit of 100, a stored count of 99 still plays and becomes 100, and the next attempt is
  // refused. Cure videos are neither counted nor limited.
  if (videoRewardType == kPoints && save.get(kViewCount).real() >= videoViewLimit) {
    m_.popups.showFeedbackDialog("#adverts", "#ad_message2");
    return;
  }
  // Sound and board are put away before the video is shown. If showing fails, the branch below
  // undoes this; otherwise fyberVideoFinished does.
  m_.audio.fadeVolume();
  m_.board.hideBoard();
  m_.board.showLoadingScreen("ADVERT", true);
  if (!m_.services.rewardedVideo->show()) {
    m_.audio.resumeVolume();
    m_.board.hideLoadingScreen();
    m_.board.showBoard();
    m_.popups.showFeedbackDialog("#adverts", "#ad_message3");
    return;
  }
  // A point video counts against the day's limit once it is on screen.
  if (videoRewardType == kPoints) save.set(kViewCount, save.get(kViewCount).real() + 1);
  m_.analytics.design(videoRewardType == kPoints ? "Advert:Video-reward" : "Advert:Video-reward-cure");
}

// Restores sound and board whether or not the video was watched to the end; only the reward and
// the save depend on it.
void MainAds::fyberVideoFinished(bool rewarded) {
  fyberLoading = false;
  m_.lifecycle.handleActivate();
  m_.audio.resumeVolume();
  if (m_.refillScreen) m_.popups.hideRefillScreen();
  m_.board.hideLoadingScreen();
  m_.board.showBoard();
  if (rewarded) {
    if (videoRewardType == kPoints) rewardPoints();
    // Cured at once, so that the save below keeps it; the heal shows after the delay.
    if (videoRewardType == kCure) m_.purchases.cureCard(kCureDelayS);
    m_.save.saveGame();
  }
  // Asked for after an early close too, so a new video is fetched either way.
  later(kNextRequestS, this, "nextRequest", [this] { requestFyber(); });
}

// The points are added at once, ahead of the caller's save, while the pulse and the toast wait
// until the board is back in view. The sum is not capped here and may pass AP_MAX.
void MainAds::rewardPoints() {
  m_.player->ap += kVideoPoints;
  later(kPulseDelayS, this, "pulse", [this] {
    if (m_.menu) Zoomer::zoom(m_.menu->counter("apItem").icon(), true, kPulses, kPulseScale);
    // The cast to int keeps the decimals out: 5.0 becomes "5" and then "+5", where the double
    // itself would print as "5.000000".
    std::string toast = std::to_string(static_cast<int>(kVideoPoints));
    toast.insert(toast.begin(), '+');
    m_.stack.showToast(toast, kPoints);
  });
  if (m_.player->ap >= GAMERULES::AP_MAX) m_.points.resetApTimer();
}

void MainAds::vibrateLong(Event*) {
  auto* v = m_.services.vibration;
  if (v && v->supported() && m_.settings->vibrate) v->vibrate(kVibrateLongMs);
}

// Off Android the short pulse is felt only while the mining game is open; the long one has no such
// condition.
void MainAds::vibrateShort(Event*) {
  auto* v = m_.services.vibration;
  if (v && v->supported() && m_.settings->vibrate && (m_.isAndroid || m_.isShown("miningGame"))) {
    v->vibrate(kVibrateShortMs);
  }
}

}  // namespace rf
