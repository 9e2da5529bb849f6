/*
 * A showing goes from request() through a pretended load to show(), the film and close(). Results
 * are not reported on the spot but queued, and poll() passes them to onResult, so a caller is not
 * called back from inside its own request() or show(). A set overlay_ marks a running showing, and
 * ended_ decides which result its close gives. The film reaches the stage as frames copied into a
 * bitmap inside the overlay.
 */
#include "platform/DesktopRewardedVideo.h"

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace rf {
namespace {

constexpr double kStageWidth = 1280;
constexpr double kStageHeight = 720;
constexpr double kFilmMs = 6000;  // how long the sample film runs, for the countdown

}  // namespace

DesktopRewardedVideo::DesktopRewardedVideo(VideoPlayer& player, std::string assetsFolder)
    : player_(player), assetsFolder_(std::move(assetsFolder)) {}

DesktopRewardedVideo::~DesktopRewardedVideo() {
  // The handler captures this and is in place only during a showing; the player, held by
  // reference, must not call it afterwards.
  if (overlay_) player_.onStatus = nullptr;
}

bool DesktopRewardedVideo::start(const std::string&, const std::string&) {
  started_ = supported();
  return started_;
}

void DesktopRewardedVideo::request() {
  if (!started_) {
    results_.push_back(RewardedVideoResult::NotStarted);
    return;
  }
  // Below zero means no request is waiting. A second request during the wait joins the first:
  // asked at 2000 and again at 3000, there is one answer, at 3500.
  if (requestDueMs_ < 0) requestDueMs_ = nowMs_ + kLoadMs;
}

bool DesktopRewardedVideo::show() {
  auto* engine = Engine::current();
  auto* clips = ClipLibrary::current();
  if (!loaded_ || overlay_ || !engine || !clips || !clips->hasSymbol(kPlayerSymbol)) return false;
  if (!player_.setViewport({0, 0, kStageWidth, kStageHeight})) return false;
  player_.onStatus = [this](VideoStatus s) { filmStatus(s); };
  // A film that does not start leaves loaded_ set, so show() may be tried again without a new
  // request.
  if (!player_.play(kFilm)) {
    player_.onStatus = nullptr;
    player_.setViewport({0, 0, 0, 0});
    return false;
  }
  // One load pays for one showing; the next needs another request().
  loaded_ = false;
  ended_ = false;
  shownSerial_ = 0;
  overlay_ = std::dynamic_pointer_cast<DisplayObjectContainer>(clips->make(kPlayerSymbol));
  overlay_->setName("advertPlayer");
  plane_ = std::make_shared<Bitmap>();
  plane_->setMouseEnabled(false);
  // Index 1 puts the film above the symbol's first child and below the later ones.
  overlay_->addChildAt(plane_, 1);
  overlay_->child("closeBtn").on(events::MouseDown, this, "close", [this](Event&) { close(); });
  engine->stage().addChild(overlay_);
  updateCountdown();
  results_.push_back(RewardedVideoResult::Started);
  return true;
}

void DesktopRewardedVideo::poll(double nowMs) {
  const double started = nowMs_;
  nowMs_ = nowMs;
  if (requestDueMs_ >= 0 && nowMs >= requestDueMs_) {
    requestDueMs_ = -1;
    loaded_ = player_.supported() && std::filesystem::exists(std::filesystem::path(assetsFolder_) / kFilm);
    results_.push_back(loaded_ ? RewardedVideoResult::Available : RewardedVideoResult::Unavailable);
  }
  if (overlay_) {
    showFrame();
    // The text changes only when the game's clock enters a new second: 4990 to 5010 does, 5010 to
    // 5030 does not.
    if (std::floor(started / 1000) != std::floor(nowMs / 1000)) updateCountdown();
  }
  // An answer may ask for more (a new request after a close): take only those due now.
  for (auto n = results_.size(); n > 0 && !results_.empty(); --n) {
    // Copied and taken off the queue before the call, since the handler may add results of its
    // own.
    const auto r = results_.front();
    results_.pop_front();
    if (onResult) onResult(r);
  }
}

void DesktopRewardedVideo::close() {
  if (!overlay_) return;
  // Taken off before the player closes, so a status sent by closing cannot come back into
  // filmStatus().
  player_.onStatus = nullptr;
  player_.close();
  player_.setViewport({0, 0, 0, 0});
  if (overlay_->parent()) overlay_->parent()->removeChild(overlay_.get());
  overlay_ = nullptr;
  plane_ = nullptr;
  results_.push_back(ended_ ? RewardedVideoResult::Finished : RewardedVideoResult::ClosedEarly);
}

void DesktopRewardedVideo::showFrame() {
  const auto& f = player_.frame();
  // The serial tells a new frame from one already on the plane, which saves a copy on turns
  // without one.
  if (!plane_ || f.empty() || player_.frameSerial() == shownSerial_) return;
  shownSerial_ = player_.frameSerial();
  // The last argument is the film's pixels per stage unit: a film 640 wide gives 0.5.
  auto image = Image::create(f.width, f.height, f.width / kStageWidth);
  // The whole picture goes in one copy bounded by the smaller size, which relies on both sides
  // having rows of equal length.
  std::memcpy(image->data(), f.rgba.data(),
              std::min(f.rgba.size(), static_cast<std::size_t>(image->stride()) * f.height));
  image->markChanged();
  plane_->setImage(image);
}

void DesktopRewardedVideo::filmStatus(VideoStatus status) {
  if (status == VideoStatus::Stopped) {
    ended_ = true;
    updateCountdown();
  }
  // A film that cannot go on ends the showing without a reward.
  if (status == VideoStatus::Failed) close();
}

void DesktopRewardedVideo::updateCountdown() {
  if (!overlay_) return;
  auto& text = overlay_->child<TextField>("countdownText");
  if (ended_) {
    text.setText("Reward earned: close to collect it.");
    return;
  }
  // At 2300 ms, 3700 are left and the text says 4. It stays at 1 or more until the player reports
  // the stop, even if the film runs past kFilmMs.
  const double left = std::max(1.0, std::ceil((kFilmMs - player_.positionMs()) / 1000));
  text.setText("Reward in " + std::to_string(static_cast<int>(left)) + " s. Closing now forfeits it.");
}

}  // namespace rf
