/*
 * Stops and restarts the game's timers as the application leaves and returns, and settles the time
 * between. handleDeactivate stops the timers, chooses at most one notification and saves;
 * handleActivate compares the clock with LastSeconds and goes to catchUp for time gone by or to
 * startPenalty for a clock set back, then carries the invasion points. timersRunning_ pairs the
 * two, so a repeated activation settles nothing twice. The intro, the title screen and a battle
 * leave both handlers early, with these timers untouched.
 */
#include "app/MainLifecycle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Main.h"
#include "core/Numbers.h"
#include "engine/display/DisplayEvents.h"
#include "engine/services/Application.h"
#include "engine/services/Notifications.h"
#include "engine/time/Scheduler.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/Tiles/Tile.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"
#include "ui/Title/TitleScreen.h"

namespace rf {
namespace {

// A count of one-second ticks: at least one, since a count of 0 would tick for ever, and within
// what a timer can count however far the clock was set back.
int ticksOf(double seconds) {
  return static_cast<int>(std::clamp(std::ceil(seconds), 1.0, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

void MainLifecycle::listen() {
  auto* app = m_.services.application;
  app->on(Application::kActivate, this, "activate", [this](Event& e) { handleActivate(&e); });
  app->on(Application::kDeactivate, this, "deactivate", [this](Event& e) { handleDeactivate(&e); });
}

void MainLifecycle::handleActivate(Event*) {
  m_.online.checkImmersive();
  if (m_.startup.introRunning()) {
    m_.startup.resumeIntro();
    return;
  }
  if (m_.facebookActive) return;
  if (!m_.audio.musicPlaying) m_.audio.resumeMusic();
  // Calls off the exit that handleDeactivate scheduled; it must happen before the early returns
  // below, or the game would close while in use.
  if (m_.isAndroid) {
    if (auto* s = Scheduler::current()) s->killDelayedCallsTo(this, &MainLifecycle::killApp);
  }
  if (m_.titleScreen) {
    m_.isActive = true;
    return;
  }
  // A first launch marks the game active on the title screen already; play's start still has to
  // start the timers, or the income countdown stays empty for the whole first sitting.
  if (!m_.initReady || timersRunning_ || m_.isBattle) return;

  timersRunning_ = true;
  m_.globalTimer->start();
  m_.isActive = true;
  m_.partnerTimer->start();
  m_.trainingID = m_.save.text(keys::TrainingID);
  if (m_.save.has(keys::LastSeconds)) {
    // Negative when the clock now reads earlier than the stored second.
    const double away = TimeManager::getSecondsFromDate() - m_.save.get(keys::LastSeconds).real();
    if (away < 0) {
      startPenalty(-away);
    } else {
      catchUp(away);
    }
    carryInvasionPoints(away);
    m_.save.saveDate();
  } else {
    m_.apTimer = std::make_unique<Timer>(1000, static_cast<int>(m_.maxSeconds));
  }
  // Wired only after carryInvasionPoints, which has chosen how many ticks the timer runs.
  if (m_.player->ap < GAMERULES::AP_MAX) m_.points.wireApTimer();
  const int month = ModelServices::clock().local().month - 1;
  // The stored month is one less than the clock's, and a missing one reads as -1, so a new save
  // stores the month at its first activation.
  if (m_.save.get(keys::RaidsMonth).real(-1) != month) m_.save.set(keys::RaidsMonth, month);
  m_.points.updateApTimer();
  m_.battle.checkDailyQuest();
  m_.board.resumeClouds();
  m_.save.saveGame();
  m_.board.showBoard();
  cancelNotifications();
}

void MainLifecycle::catchUp(double away) {
  // The flag falls first, because checkGlobalEvent holds back a put-off event while it is on.
  m_.penaltyActive = false;
  m_.penaltySeconds = 0;
  // The training loss of a rollback is taken once; only a clock that is no longer behind makes
  // a later rollback cost training levels again.
  m_.save.set(keys::PenaltyActivated, keys::No);
  // Scouting is resumed in whole minutes, training below in seconds.
  if (m_.save.text(keys::ScoutingActive) == keys::Yes) m_.board.resumeScouting(roundHalfUp(away / 60));
  if (m_.save.text(keys::TrainingActive) == keys::Yes) {
    m_.progression.resumeTraining(away);
    m_.progression.updateTrainingTimer();
  }
  if (!m_.isAndroid && away >= kIosSocialPollAwayS) m_.online.checkSocialEvents();
  m_.board.updateGlobalTimer();
}

// The penalty lasts twice the rollback: a clock set back one hour costs 7200 seconds. An older
// penalty timer is stopped and replaced, so the newest rollback decides when the penalty ends.
void MainLifecycle::startPenalty(double rollback) {
  m_.penaltyActive = true;
  m_.penaltySeconds = 2 * rollback;
  if (m_.penaltyTimer) m_.penaltyTimer->stop();
  m_.penaltyTimer = std::make_unique<Timer>(1000, ticksOf(m_.penaltySeconds));
  m_.penaltyTimer->on(events::TimerComplete, this, "penalty", [this](Event& e) { penaltyComplete(&e); });
  m_.penaltyTimer->start();
  m_.board.updateGlobalTimer();
  if (m_.save.text(keys::PenaltyActivated) != keys::Yes) takeTrainingLevels();
  m_.popups.showGameInfo("PENALTY");
}

// Spends the penalty seconds on the training kinds in the order of TRAINING_TYPES, each kind
// taking its part and handing on the rest. Levels go down, the points those levels had brought are
// taken back, and a running training is started anew on the reduced levels.
void MainLifecycle::takeTrainingLevels() {
  double remaining = m_.penaltySeconds;
  auto& player = *m_.player;
  for (const auto& kind : GAMERULES::TRAINING_TYPES) {
    const std::string leftKey = std::string(keys::TrainingTimeLeft) + kind;
    const double oldLevel = player.level("training" + kind);
    const auto result = GAMERULES::getTrainingPenaltyLevel(oldLevel, m_.save.get(leftKey).real(), remaining);
    const double full = GAMERULES::getTrainingDuration(result.newLevel);
    // The time left is capped at the full duration belonging to the new level.
    m_.save.set(leftKey, std::min(result.secondsLeft, full));
    player.setLevel("training" + kind, toU32(result.newLevel));
    double drop = 0;
    // Falling from level 7 to 5 takes back the rewards of levels 6 and 7. Kinds other than food
    // and mastery add nothing here, so they lose levels without a message.
    for (double l = result.newLevel + 1; l <= oldLevel; ++l) {
      drop += kind == "FOOD" ? GAMERULES::getTrainingRewardFood(l)
              : kind == "MASTERY" ? GAMERULES::getTrainingRewardMastery(l)
                                  : 0;
    }
    if (kind == "FOOD") player.foodPoints -= drop;
    if (kind == "MASTERY") player.masteryPoints -= drop;
    if (drop > 0) {
      const auto shown = std::to_string(static_cast<long long>(drop));
      if (kind == "MASTERY") m_.popups.showFeedbackDialog("#mastery", "#penalty_mastery", shown);
      if (kind == "FOOD") m_.popups.showFeedbackDialog("#farming", "#penalty_farming", shown);
    }
    remaining = result.penaltyLeft;
    // Once the penalty is used up, the kinds further down the list keep their levels.
    if (remaining == 0) break;
  }
  m_.progression.updateTrainingItems();
  if (m_.save.text(keys::TrainingActive) == keys::Yes) {
    // The levels have changed, so the next training is chosen again; "-1" means there is none to
    // start.
    const std::string next = m_.board.getNextTraining();
    if (next != "-1") m_.progression.startTraining(next);
  }
  m_.save.set(keys::PenaltyActivated, keys::Yes);
}

void MainLifecycle::carryInvasionPoints(double away) {
  // With 480 s cycles, 1000 seconds away give two gains and carry 40, so the timer gets the
  // remaining 440 ticks. After a rollback of 3600 seconds the carry is -3600 and the timer runs
  // 4080 ticks before the next gain.
  double carried = away + m_.save.get(keys::ExtraSeconds).real(0);
  if (carried >= m_.maxSeconds) carried = m_.points.updateAp(carried);
  m_.apTick = carried;
  if (m_.apTimer) m_.apTimer->offAll();
  if (m_.player->ap < GAMERULES::AP_MAX) {
    m_.apTimer = std::make_unique<Timer>(1000, ticksOf(m_.maxSeconds - carried));
  } else {
    // At the cap nothing is carried: a full cycle lies ready, and handleActivate does not start
    // it.
    m_.apTick = 0;
    m_.apTimer = std::make_unique<Timer>(1000, static_cast<int>(m_.maxSeconds));
  }
}

void MainLifecycle::penaltyComplete(Event*) { m_.penaltyActive = false; }

void MainLifecycle::cancelNotifications() {
  if (m_.services.notifications && m_.services.notifications->supported()) m_.services.notifications->cancel(0);
}

void MainLifecycle::killApp() { m_.services.application->exit(); }

void MainLifecycle::handleDeactivate(Event*) {
  if (m_.startup.introRunning()) {
    m_.startup.pauseIntro();
    return;
  }
  if (m_.facebookActive) return;
  if (m_.audio.musicPlaying) m_.audio.muteMusic();
  if (m_.titleScreen) {
    m_.isActive = false;
    return;
  }
  if (m_.isBattle) m_.battle.stopAutoRoll();
  // In a battle the timers run on, which is why handleActivate has nothing to restart there
  // either.
  if (!m_.isActive || m_.isBattle) return;

  if (m_.isAndroid) {
    // On Android the application exits after this delay unless an activation comes first.
    if (auto* s = Scheduler::current()) s->delayedCall(kExitDelayS, this, &MainLifecycle::killApp);
  }
  m_.globalTimer->stop();
  // A timer may not have been made yet, and only those running are stopped.
  for (auto* timer : {&m_.apTimer, &m_.partnerTimer, &m_.scoutingTimer, &m_.trainingTimer}) {
    if (*timer && (*timer)->running()) (*timer)->stop();
  }
  lastNotificationKind.clear();
  lastNotificationSeconds = 0;
  // During a penalty no notification is planned.
  if (!m_.penaltyActive) chooseNotification();
  m_.board.pauseClouds();
  m_.save.saveGame();
  m_.save.saveDate();
  m_.board.hideBoard();
  m_.isActive = false;
  // Lets the next handleActivate past its guard; left on, the time away would not be settled and
  // the timers would stay stopped.
  timersRunning_ = false;
}

// Keeps the soonest of the offers the settings allow. The comparison is strict, so of two equal
// times the one offered first wins.
void MainLifecycle::chooseNotification() {
  double lowest = kNoNotification;
  std::string kind;
  auto offer = [&](const char* k, double seconds) {
    if (seconds < lowest) {
      lowest = seconds;
      kind = k;
    }
  };
  const auto& settings = *m_.settings;
  const double points = m_.player->ap;
  if (points <= GAMERULES::AP_MAX / 2 && settings.notifyRefill) {
    // Offered at half the cap or less. With 480 s cycles, 40 points and 100 seconds already
    // counted give 6 * 480 - 100 = 2780 seconds until full.
    offer("AP", roundHalfUp((GAMERULES::AP_MAX - points) / GAMERULES::AP_GAIN * 60 * GAMERULES::AP_MINUTES - m_.apTick));
  }
  if (settings.notifyEvent) {
    const auto next = m_.board.checkGlobalEvent();
    if (next.known) offer("EVENT", next.hours * 3600 + next.minutes * 60);
  }
  if (m_.trainingTimeLeft > 0 && m_.save.text(keys::TrainingActive) == keys::Yes && settings.notifyTraining) {
    offer("TRAINING", m_.trainingTimeLeft);
  }
  if (m_.save.text(keys::ScoutingActive) == keys::Yes) {
    const auto tiles = m_.save.get(keys::boardTiles(m_.save.get(keys::ScoutingBoardID).real()));
    const auto tile = tiles.get("tile" + std::to_string(static_cast<int>(m_.save.get(keys::ScoutingID).real()))).as<Tile>();
    // Scouting points count minutes, hence the factor 60; a tile that is not found gives 0 and so
    // no offer.
    const double seconds = tile ? (GAMERULES::SCOUTING_DURATION - tile->scoutingPoints) * 60 : 0;
    if (seconds > 0 && settings.notifyScouting) offer("SCOUTING", seconds);
  }
  if (kind.empty()) return;
  lastNotificationKind = kind;
  lastNotificationSeconds = lowest;
  // The pending notification is cancelled before the new one is sent, so the two do not stand side
  // by side.
  cancelNotifications();
  m_.progression.sendNotification(kind, lowest, 0);
}

}  // namespace rf
