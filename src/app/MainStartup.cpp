/*
 * Loads the pictures in a chain, then decides between the intro video, the title screen and the
 * game, and runs the video. Each loading step starts the next from its callback: frame lists,
 * tiles, sheets, avatars and, before the first launch is recorded, the title pictures. The intro
 * is tracked by several flags, since it can be prepared, playing, or closed but still waiting for
 * the title screen. However the video ends, endVideoIntro frees the player and a delayed step
 * restores sound, menu and board.
 */
#include "app/MainStartup.h"

#include <cstring>

#include "app/Main.h"
#include "engine/display/Bitmap.h"
#include "engine/services/VideoPlayer.h"
#include "engine/time/Scheduler.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "ui/Bitmaps/AvatarCollection.h"
#include "ui/Bitmaps/SheetCollection.h"
#include "ui/Bitmaps/TileCollection.h"
#include "ui/Bitmaps/TitleBitmaps.h"
#include "ui/MenuItems/Menu.h"
#include "ui/SpriteSheets/SPRITESHEETS.h"
#include "ui/Title/TitleScreen.h"
#include "ui/popups/FPSCounter.h"

namespace rf {

void MainStartup::loadBitmaps(Event*) {
  tileBitmapsLoaded = false;
  // The chain loads one group after another. The groups after the tiles are decoded meanwhile,
  // the large sheet first, so that each is ready by its turn.
  SheetCollection::decodeAhead();
  AvatarCollection::decodeAhead(GAMERULES::ICONS_AVATARS);
  // Uses the same test as avatarReady, so the title pictures are decoded ahead exactly when the
  // chain will load them.
  if (!m_.save.has(keys::FirstLaunch)) TitleBitmaps::decodeAhead();
  // The sheets' frame lists come first, so that every picture cut from a sheet finds its frame.
  SPRITESHEETS::load(*m_.services.assets, [this] {
    TileCollection::loadBitmapKeys(m_.board.startupTileKeys(), [this] { tilesReady(); });
  });
}

void MainStartup::tilesReady() {
  tileBitmapsLoaded = true;
  SheetCollection::loadBitmaps([this] { vikingsReady(); });
}

void MainStartup::vikingsReady() {
  AvatarCollection::allNames = GAMERULES::ICONS_AVATARS;
  AvatarCollection::loadAvatars([this] { avatarReady(); });
}

void MainStartup::avatarReady() {
  if (m_.menu) m_.menu->showAvatar(m_.player->playerAvatar);
  if (!m_.save.has(keys::FirstLaunch)) {
    TitleBitmaps::loadBitmaps([this] { bitmapsLoaded(); });
  } else {
    bitmapsLoaded();
  }
}

void MainStartup::bitmapsLoaded() {
  if (auto* battle = m_.getChildByName("tempBattle")) m_.removeChild(battle);
  m_.board.completeBoard();
  // Index 1 lies just above the bottom child, and min keeps it valid on an empty stage. With one
  // other child there, the menu goes in at 1, then the counter at 1, which moves the menu up to 2.
  if (m_.menu) m_.addChildAt(m_.menu, std::min(1, m_.numChildren()));
  if (m_.fpsCounter) m_.addChildAt(m_.fpsCounter, std::min(1, m_.numChildren()));
  // A new save has neither entry and gets the intro. One with only IntroPlayed gets the title
  // screen, and one with both goes on to the game.
  if (!m_.save.has(keys::IntroPlayed)) {
    m_.save.set(keys::IntroPlayed, keys::Yes);  // written with the next flush
    firstIntro = true;
    loadIntro();
    if (m_.isAndroid) m_.showAds = false;
    playIntro();
    removeSplash();
  } else if (!m_.save.has(keys::FirstLaunch)) {
    removeSplash();
    m_.isActive = true;
    m_.progression.showTitleScreen(true);
    m_.audio.playTrack(m_.audio.musicTheme.empty() ? MainAudio::MusicTheme : m_.audio.musicTheme, true, 0, true);
  } else {
    removeSplash();
    m_.progression.hideTitleScreen();
  }
  m_.tutorials.checkCompletedTutorials();
}

void MainStartup::removeSplash() {
  if (auto* splash = m_.getChildByName("splash")) m_.removeChild(splash);
}

// The video plane: a picture over the whole stage that takes each new frame of the player.
void MainStartup::loadIntro() {
  // Set as soon as the intro is prepared; introStarted follows only once the player has accepted
  // the video.
  introPlaying = true;
  connected_ = true;
  auto* video = m_.services.video;
  video->onStatus = [this](VideoStatus s) { onVideoStatus(static_cast<int>(s)); };
  video->onMetaData = [this](const VideoInfo& i) {
    client_.onMetaData({i.durationS, i.width, i.height, i.frameRate});
  };
  removeSplash();
}

void MainStartup::playIntro(Event*) {
  // endVideoIntro clears connected_, so a later replay sets up the callbacks again here.
  if (!connected_) loadIntro();
  m_.audio.fadeVolume();
  // Hiding the menu also matters for the end: endVideoIntro returns before scheduling the title
  // screen if it finds the menu visible.
  if (m_.menu) m_.menu->setVisible(false);
  m_.board.setBoardVisible(false);
  if (m_.titleScreen) {
    m_.titleScreen->dispose(false);
    m_.removeChild(m_.titleScreen.get());
    m_.titleScreen = nullptr;
  }
  auto* video = m_.services.video;
  // NOLINTBEGIN(bugprone-branch-clone): a failed viewport returns early, the other failures go on
  if (!video->supported()) {
    endVideoIntro();
  } else if (!video->setViewport({0, 0, GAMERULES::STAGE_WIDTH, GAMERULES::STAGE_HEIGHT})) {
    endVideoIntro();
    return;
  } else if (!video->play(std::string(kIntroFile))) {
    endVideoIntro();
  } else {
    introStarted = true;
    plane_ = std::make_shared<Bitmap>();
    plane_->setName("introVideo");
    m_.addChild(plane_);
    if (auto* s = Scheduler::current()) s->onFrame(this, &MainStartup::showFrame);
  }
  // NOLINTEND(bugprone-branch-clone)
  m_.stack.updateBg();
}

void MainStartup::showFrame() {
  auto* video = m_.services.video;
  // Polling comes first, and plane_ is tested after it, because a status delivered during the poll
  // can end the intro and clear the plane.
  if (auto* s = Scheduler::current()) video->poll(s->now());
  // An unchanged serial means the frame is already on the plane, so the copy is skipped.
  if (!plane_ || video->frameSerial() == shownSerial_ || video->frame().empty()) return;
  shownSerial_ = video->frameSerial();
  const auto& f = video->frame();
  // The last argument relates frame pixels to stage units: a frame twice as wide as the stage
  // gives 2.
  auto image = Image::create(f.width, f.height, f.width / GAMERULES::STAGE_WIDTH);
  // The smaller of the two sizes limits the copy. It runs as one block, so it relies on both sides
  // having the same row length.
  std::memcpy(image->data(), f.rgba.data(), std::min(f.rgba.size(), static_cast<std::size_t>(image->stride()) * f.height));
  image->markChanged();
  plane_->setImage(image);
}

void MainStartup::onVideoStatus(int status) {
  const auto s = static_cast<VideoStatus>(status);
  if (s == VideoStatus::Stopped || s == VideoStatus::Failed) endVideoIntro();
}

// False during the wait for the title screen, when introPlaying is still set but the connection is
// already closed.
bool MainStartup::introRunning() const { return introPlaying && introStarted && connected_; }
void MainStartup::pauseIntro() { m_.services.video->pause(); }
void MainStartup::resumeIntro() { m_.services.video->resume(); }

void MainStartup::endVideoIntro(Event*) {
  auto* video = m_.services.video;
  video->setViewport({0, 0, 0, 0});
  // The callbacks are removed before close, so a status raised by closing cannot lead back into
  // this method.
  video->onStatus = nullptr;
  video->onMetaData = nullptr;
  video->close();
  connected_ = false;
  if (auto* s = Scheduler::current()) s->offFrame(this, &MainStartup::showFrame);
  if (plane_) {
    m_.removeChild(plane_.get());
    plane_ = nullptr;
  }
  if (m_.menu && m_.menu->visible()) return;
  auto* s = Scheduler::current();
  if (!s) return;
  s->delayedCall(kTitleAfterIntroS, this, "afterIntro", [this] {
    // The first run clears introPlaying, so a further delayed call does not open the title screen
    // or restart the music again.
    if (!introPlaying) return;
    m_.audio.resumeVolume();
    m_.progression.showTitleScreen(true);
    m_.audio.playTrack(MainAudio::MusicTheme, true, 0, true);
    m_.isActive = true;
    m_.board.setBoardVisible(true);
    introStarted = false;
    m_.setMouseChildren(true);
    introPlaying = false;
    if (m_.menu) m_.menu->setVisible(true);
  });
}

}  // namespace rf
