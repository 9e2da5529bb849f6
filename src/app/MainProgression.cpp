#include "app/MainProgression.h"

#include <cmath>

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/services/Billing.h"
#include "engine/services/Notifications.h"
#include "model/ModelServices.h"
#include "model/Settings.h"
#include "ui/lang/LangTool.h"
#include "ui/Title/TitleScreen.h"
#include "ui/popups/ConfirmBuy.h"

namespace rf {
namespace {

struct NotificationKind {
  std::string_view kind;
  std::string_view key;
  std::string_view sound;
};
constexpr NotificationKind kNotifications[] = {
    {"AP", "#fb_ip", "notification_points.mp3"},
    {"TRAINING", "#fb_training", "notification_training.mp3"},
    {"EVENT", "#fb_event", "notification_event.mp3"},
    {"SCOUTING", "#fb_scouting", "notification_scouting.mp3"},
};

}  // namespace

void MainProgression::showTitleScreen(bool fadeIn) {
  auto title = std::dynamic_pointer_cast<TitleScreen>(ClipLibrary::current()->make(TitleScreen::kSymbol));
  if (!title) return;
  title->setup(m_.isAndroid);
  title->web = m_.services.web;
  title->privacyUrl = m_.services.settings.privacyUrl;
  title->on(TitleScreen::kPlay, this, "play", [this](Event& e) { hideTitleScreen(&e); });
  title->init(fadeIn);
  m_.titleScreen = title;
  m_.addChild(title);
  title->setName("titleScreen");
  if (m_.confirmBuy) {
    m_.confirmBuy->setVisible(true);
    m_.addChild(m_.confirmBuy);
  }
  m_.stack.updateBg();
}

void MainProgression::hideTitleScreen(Event* event) {
  const std::string ambience = m_.audio.ambienceOfBoard();
  if (event) {
    m_.audio.fadeMusicOut(ambience);
  } else {
    m_.audio.playTrack(ambience, true, 0, true);
  }
  checkTutorials("LAND");
  if (m_.titleScreen) {
    m_.titleScreen->dispose(true);
    m_.removeChild(m_.titleScreen.get());
    m_.titleScreen = nullptr;
  }
  m_.stack.unlockBoard();
  m_.initReady = true;
  // The title screen marked the game active; the activation that starts play must still run,
  // or a first sitting would have no minute timer, no daily quest and no catch-up.
  m_.isActive = false;
  m_.lifecycle.handleActivate();
  if (!m_.save.has(keys::TrainingID)) startTraining("ATK");
  m_.online.startPlay();
  m_.save.set(keys::FirstLaunch, keys::No);
  m_.save.flush();
}

void MainProgression::sendNotification(const std::string& kind, double seconds, int id) {
  auto* service = m_.services.notifications;
  if (!service || !service->supported()) return;
  const NotificationKind* found = nullptr;
  for (const auto& k : kNotifications) {
    if (k.kind == kind) found = &k;
  }
  if (!found) return;
  LocalNotification n;
  n.id = id;
  n.delaySeconds = seconds;
  n.title = "Runefell";
  n.body = LangTool::translateQuick(found->key);
  bool sound = m_.settings->sound;
  if (!m_.settings->notifyNight) {
    // A delivery in the night hours waits for the next morning, and comes without sound.
    const auto now = ModelServices::clock().local();
    const double at = now.hour * 3600 + now.minute * 60 + now.second + seconds;
    const double hourOfDay = std::fmod(at / 3600, 24);
    if (hourOfDay >= kNightStartHour || hourOfDay < kMorningHour) {
      const double untilMorning = std::fmod(kMorningHour - hourOfDay + 24, 24) * 3600;
      n.delaySeconds = seconds + untilMorning;
      sound = false;
    }
  }
  if (sound) n.sound = std::string(found->sound);
  service->schedule(n);
}

void MainProgression::vibrateLong(Event* event) { m_.ads.vibrateLong(event); }
void MainProgression::vibrateShort(Event* event) { m_.ads.vibrateShort(event); }

void MainProgression::showStore(Event* event) { m_.storefront.showStore(event); }

bool MainProgression::videoReady() const { return m_.ads.fyberLoaded; }

// TODO: progression fills these: the guided tutorial's steps, player level-ups, the album check,
// skill training, the paid items, and the mining, upgrades, highscores, album and social screens.
void MainProgression::checkTutorials(std::string_view) {}
void MainProgression::checkPlayerLevel(bool) { m_.levels.checkPlayerLevel(); }
void MainProgression::checkAlbum() {}
void MainProgression::updateTrainingItems() { m_.training.updateTrainingItems(); }
void MainProgression::updateTrainingTimer(Event*) { m_.training.updateTrainingTimer(); }
void MainProgression::resumeTraining(double seconds) { m_.training.resumeTraining(seconds); }
void MainProgression::startTraining(const std::string& kind) { m_.training.startTraining(kind); }
void MainProgression::buyItem(Event* event) { m_.purchases.buyItem(event); }
void MainProgression::hideSocial(Event* event) { m_.social.hideSocial(event); }
void MainProgression::showMiningGame(Event* event) { m_.mining.showMiningGame(event); }
void MainProgression::showUpgrades(Event* event) { m_.upgrades.showUpgrades(event); }
void MainProgression::showHighscores(Event*) {}
void MainProgression::showAlbum(Event*) {}
void MainProgression::playVideoForPoints() { m_.ads.playAdIP(); }
std::string MainProgression::raidTargetName() const { return {}; }
void MainProgression::initFyber() { m_.ads.initFyber(); }

}  // namespace rf
