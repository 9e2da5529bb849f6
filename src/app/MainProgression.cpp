/*
 * Takes the player from the title screen into play and passes other requests on to the parts that
 * do the work. showTitleScreen puts the title up and ties its play event to hideTitleScreen, which
 * changes the music, removes the title, unlocks the board and starts timers, training and online
 * play in a fixed order. The short methods after that are plain forwarders and hold no state of
 * their own.
 */
#include "app/MainProgression.h"

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "model/rules/GAMERULES.h"
#include "ui/Title/TitleScreen.h"
#include "ui/popups/ConfirmBuy.h"

namespace rf {
namespace {
constexpr std::string_view kBetaMessage = "beta_message";
}  // namespace

void MainProgression::showTitleScreen(bool fadeIn) {
  auto title = std::dynamic_pointer_cast<TitleScreen>(ClipLibrary::current()->make(TitleScreen::kSymbol));
  // A symbol that is not made as a TitleScreen ends the method quietly: no title is shown and
  // nothing else here runs.
  if (!title) return;
  title->setup(m_.isAndroid);
  title->web = m_.services.web;
  title->privacyUrl = m_.services.settings.privacyUrl;
  title->on(TitleScreen::kPlay, this, "play", [this](Event& e) { hideTitleScreen(&e); });
  title->init(fadeIn);
  m_.titleScreen = title;
  m_.addChild(title);
  title->setName("titleScreen");
  // A test build greets its players once; a release build never.
  if (GAMERULES::VERSION < 1 && !m_.debugMode && !m_.save.has(kBetaMessage)) {
    m_.popups.showGameInfo("BETA");
    m_.save.set(kBetaMessage, keys::Ok);
    // The mark is written out at once, so the greeting does not come back if the game is closed
    // right after it.
    m_.save.flush();
  }
  if (m_.confirmBuy) {
    m_.confirmBuy->setVisible(true);
    // A purchase confirmation that is still open is added again after the title, otherwise the
    // title would cover it.
    m_.addChild(m_.confirmBuy);
  }
  m_.stack.updateBg();
}

// With an event, play was pressed and the title's music fades into the board's ambience. Without
// one the call came from code, and the ambience track is started directly.
void MainProgression::hideTitleScreen(Event* event) {
  const std::string ambience = m_.audio.ambienceOfBoard();
  if (event) {
    m_.audio.fadeMusicOut(ambience);
  } else {
    m_.audio.playTrack(ambience, true, 0, true);
  }
  checkTutorials("LAND");
  // The title may be missing when code calls this directly, so its removal is optional while the
  // remaining steps still run.
  if (m_.titleScreen) {
    m_.titleScreen->dispose(true);
    m_.removeChild(m_.titleScreen.get());
    m_.titleScreen = nullptr;
  }
  m_.stack.unlockBoard();
  m_.initReady = true;
  // Starts the timers and catches up the time spent before play, a first launch's included.
  m_.lifecycle.handleActivate();
  // A save without a training entry gets its first training, of kind "ATK".
  if (!m_.save.has(keys::TrainingID)) startTraining("ATK");
  m_.online.startPlay();
  // The first launch is marked as over only at the end, so the steps above still find the old
  // value.
  m_.save.set(keys::FirstLaunch, keys::No);
  m_.save.flush();
}

void MainProgression::showCredits() { m_.popups.showFeedbackDialog("#credits", "#credits_text"); }

void MainProgression::sendNotification(const std::string& kind, double seconds, int id) {
  m_.notifications.sendNotification(kind, seconds, id);
}

void MainProgression::vibrateLong(Event* event) { m_.ads.vibrateLong(event); }
void MainProgression::vibrateShort(Event* event) { m_.ads.vibrateShort(event); }

void MainProgression::showStore(Event* event) { m_.storefront.showStore(event); }

// The shell and the other shares reach progression's own parts through these.
void MainProgression::checkTutorials(std::string_view step) { m_.tutorial.checkTutorials(step); }
// The flag is accepted but not used; the level check runs the same either way.
void MainProgression::checkPlayerLevel(bool) { m_.levels.checkPlayerLevel(); }
void MainProgression::checkAlbum(const std::vector<std::shared_ptr<Card>>& cards, bool hidden) {
  m_.album.checkAlbum(cards, hidden);
}
void MainProgression::updateTrainingItems() { m_.training.updateTrainingItems(); }
void MainProgression::updateTrainingTimer(Event*) { m_.training.updateTrainingTimer(); }
void MainProgression::resumeTraining(double seconds) { m_.training.resumeTraining(seconds); }
void MainProgression::startTraining(const std::string& kind) { m_.training.startTraining(kind); }
void MainProgression::hideSocial(Event* event) { m_.social.hideSocial(event); }
void MainProgression::showMiningGame(Event* event) { m_.mining.showMiningGame(event); }
void MainProgression::showUpgrades(Event* event) { m_.upgrades.showUpgrades(event); }
void MainProgression::showHighscores(Event* event) { m_.highscores.showHighscores(event); }
void MainProgression::showAlbum(Event* event) { m_.album.showAlbum(event); }
// The refill box's video button ends up here.
void MainProgression::playVideoForPoints() { m_.ads.playAdIP(); }
std::string MainProgression::raidTargetName() const { return m_.raids.raidTargetName(); }
void MainProgression::initFyber() { m_.ads.initFyber(); }

}  // namespace rf
