/*
 * Runs one training at a time as a countdown and raises the player's level in it when the time is
 * up. startTraining and resumeTraining set the remaining seconds and start the timer, its ticks
 * lower and store them, and its completion calls deactivateTraining. The rest is saved under a key
 * for each kind, so a training that is switched away keeps its time until it is picked again. Main
 * holds the id and seconds of the running one, and the texts on the upgrades screen are refreshed
 * only while it is open.
 */
#include "app/MainTraining.h"

#include <cmath>

#include "app/Main.h"
#include "core/Numbers.h"
#include "engine/display/DisplayEvents.h"
#include "engine/time/Scheduler.h"
#include "model/Kinds.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Training/TrainingItems.h"
#include "screens/Upgrades/Upgrades.h"
#include "ui/MenuItems/Menu.h"

namespace rf {
namespace {

// Stands for no training in the saved id; most tests here treat an empty id the same way.
constexpr std::string_view kNone = "-1";
constexpr std::string_view kTrainingManual = "training_manual";
constexpr std::string_view kHelpSeen = "help_TRAINING";

// With hours and minutes present, 5400 seconds give 1h30min. Below a minute the seconds are shown,
// so 45 gives 45s, while 90 gives 1min because the remainder is dropped.
std::string timeText(std::uint32_t t, bool hoursOnlyWhenLong) {
  const std::uint32_t h = t / MainTraining::kHourS;
  // kMinuteS serves a second time here, as the number of minutes in an hour.
  const std::uint32_t m = t / MainTraining::kMinuteS - MainTraining::kMinuteS * h;
  if (hoursOnlyWhenLong && h >= MainTraining::kHoursOnlyFrom) return numberText(h) + "h";
  std::string text = h > 0 ? numberText(h) + "h" : "";
  return text + (h == 0 && m == 0 ? numberText(t) + "s" : numberText(m) + "min");
}

}  // namespace

std::string MainTraining::runningTimeText(std::uint32_t seconds) { return timeText(seconds, false); }
std::string MainTraining::listTimeText(std::uint32_t seconds) { return timeText(seconds, true); }

std::string MainTraining::leftKey(const std::string& kind) const { return std::string(keys::TrainingTimeLeft) + kind; }

// Zero, negative and non-finite values all come back as 0, which callers read as no rest saved and
// answer with the full duration.
std::uint32_t MainTraining::savedLeft(const std::string& kind) const {
  const double left = m_.save.get(leftKey(kind)).real();
  return std::isfinite(left) && left > 0 ? toU32(left) : 0;
}

void MainTraining::startTraining(const std::string& kind) {
  m_.trainingID = kind;
  std::uint32_t left = savedLeft(kind);
  // The full duration depends on the level reached so far, so it is looked up only when no rest is
  // left to continue.
  if (left == 0) left = toU32(GAMERULES::getTrainingDuration(m_.player->level(std::string(kind::TRAINING_PREFIX) + kind)));
  m_.trainingTimeLeft = left;
  // Must be stored before showRunningTime is called below, which shows nothing unless training is
  // active.
  m_.save.set(keys::TrainingActive, keys::Yes);
  m_.save.set(leftKey(kind), left);
  m_.save.set(keys::TrainingID, kind);
  m_.save.flush();
  startTrainingTimer();
  // The row shows at once the time after the first tick.
  showRunningTime(left > 0 ? left - 1 : 0);
}

void MainTraining::startTrainingTimer() {
  // Drops an earlier timer first, so two countdowns never lower the same seconds.
  m_.trainingTimer.reset();
  if (m_.trainingTimeLeft == 0) return;
  // The repeat count equals the seconds left: from 3, the ticks leave 2, 1 and 0, and completion
  // then ends the training.
  m_.trainingTimer = std::make_unique<Timer>(kTickMs, static_cast<int>(m_.trainingTimeLeft));
  m_.trainingTimer->on(events::Timer, this, "tick", [this](Event&) { trainingTickIncrement(); });
  m_.trainingTimer->on(events::TimerComplete, this, "done", [this](Event&) { deactivateTraining(); });
  m_.trainingTimer->start();
}

void MainTraining::trainingTickIncrement() {
  // The count is unsigned, so lowering it at 0 would wrap round to a huge value.
  if (m_.trainingTimeLeft > 0) --m_.trainingTimeLeft;
  if (m_.trainingID != kNone && !m_.trainingID.empty()) m_.save.set(leftKey(m_.trainingID), m_.trainingTimeLeft);
  updateTrainingTimer();
}

void MainTraining::resumeTraining(double secondsAway) {
  const std::string kind = m_.save.text(keys::TrainingID);
  if (kind.empty() || kind == kNone) return;
  m_.trainingID = kind;
  // Worked out in doubles so that it can fall below zero. With 100 seconds saved, 30.7 away leaves
  // 70, and 120 away gives -20 and finishes the training at once. A negative absence counts as 0.
  const double left = static_cast<double>(savedLeft(kind)) - std::max(0.0, std::floor(secondsAway));
  if (left > 0) {
    m_.trainingTimeLeft = toU32(left);
    m_.save.set(leftKey(kind), m_.trainingTimeLeft);
    startTrainingTimer();
  } else {
    deactivateTraining();
  }
}

void MainTraining::deactivateTraining() {
  const std::string kind = m_.save.text(keys::TrainingID);
  // Stopped, not dropped: this may run inside the timer's own completion.
  if (m_.trainingTimer) m_.trainingTimer->stop();
  m_.trainingTimeLeft = 0;
  // With no training saved, the call amounts to stopping the timer and clearing the seconds.
  if (kind.empty() || kind == kNone) return;
  m_.analytics.design("Training:" + kind);
  // While Main is restoring, the level and the menu are left alone, but the saved state below is
  // still cleared.
  if (!m_.isRestoring) {
    if ((kind == kind::FOOD || kind == kind::MASTERY) && m_.menu) {
      const std::string counter = kind == kind::FOOD ? "foodItem" : "masteryItem";
      if (auto* scheduler = Scheduler::current()) {
        scheduler->delayedCall(kCounterPulseDelayS, this, "pulse", [this, counter] {
          // Tested again because the menu may be gone by the time the delay has passed.
          if (m_.menu) m_.menu->pulse(counter);
        });
      }
    }
    m_.player->increaseTraining(kind);
    if (m_.menu && !m_.upgrades.isOpen()) m_.menu->activateButton("upgrades");
    if (m_.menu) m_.menu->updateStats(*m_.player);
  }
  // With the rest at 0, the next start of this kind takes the full duration for its new level.
  m_.save.set(leftKey(kind), 0);
  m_.save.set(keys::TrainingActive, keys::No);
  if (!m_.save.has(kHelpSeen)) {
    m_.save.set(kHelpSeen, "OK");
    m_.popups.showGameInfo("TRAINING");
  }
  m_.trainingID = std::string(kNone);
  m_.save.set(keys::TrainingID, m_.trainingID);
  m_.save.flush();
  // Comes after the level and the saved rest have changed, so the rows show the times that now
  // apply.
  updateTrainingItems();
}

// Prefers the saved training while it is below the maximum, then the first kind in TRAINING_TYPES
// that is. With all of them at the maximum the answer is -1.
std::string MainTraining::getNextTraining() const {
  const auto below = [this](const std::string& kind) {
    return m_.player->level(std::string(kind::TRAINING_PREFIX) + kind) < GAMERULES::TRAINING_MAX;
  };
  std::string current = m_.save.text(keys::TrainingID);
  if (!current.empty() && current != kNone && below(current)) return current;
  for (const auto& kind : GAMERULES::TRAINING_TYPES) {
    if (below(kind)) return kind;
  }
  return std::string(kNone);
}

void MainTraining::switchTraining(Event*) {
  if (!m_.upgrades.isOpen()) return;
  auto& screen = *m_.upgrades.upgradeScreen;
  m_.save.set(kTrainingManual, "OK");
  screen.child("trainingHint").setVisible(false);
  const std::string picked = screen.trainingItems.selectedID;
  // Picking the running training again, or nothing, only stores the hint's mark and does not
  // restart the countdown.
  if (picked.empty() || picked == m_.trainingID) {
    m_.save.flush();
    return;
  }
  if (m_.save.text(keys::TrainingActive) == keys::Yes && !m_.trainingID.empty() && m_.trainingID != kNone) {
    // Stored under the old id before it is replaced, so the interrupted training can go on later
    // from here.
    m_.save.set(leftKey(m_.trainingID), m_.trainingTimeLeft);
  }
  m_.trainingID = picked;
  // The rows are rebuilt before the start: startTraining then writes the running time into its
  // row, which a later rebuild would overwrite with the list text.
  updateTrainingItems();
  startTraining(picked);
}

void MainTraining::showRunningTime(std::uint32_t seconds) {
  if (!m_.upgrades.isOpen() || m_.trainingID.empty() || m_.trainingID == kNone) return;
  if (m_.save.text(keys::TrainingActive) != keys::Yes) return;
  m_.upgrades.upgradeScreen->trainingItems.updateItem(m_.trainingID, runningTimeText(seconds));
}

void MainTraining::updateTrainingTimer() { showRunningTime(m_.trainingTimeLeft); }

void MainTraining::updateTrainingItems() {
  if (!m_.upgrades.isOpen()) return;
  m_.upgrades.upgradeScreen->trainingItems.init(*m_.player, getTrainingTimes());
}

// Returns one text per kind in the order of TRAINING_TYPES: the saved rest if there is one,
// otherwise the full duration at the current level.
std::vector<std::string> MainTraining::getTrainingTimes() const {
  std::vector<std::string> times;
  for (const auto& kind : GAMERULES::TRAINING_TYPES) {
    std::uint32_t left = savedLeft(kind);
    if (left == 0) {
      left = toU32(GAMERULES::getTrainingDuration(m_.player->level(std::string(kind::TRAINING_PREFIX) + kind)));
    }
    times.push_back(listTimeText(left));
  }
  return times;
}

void MainTraining::showHelpTraining() { m_.popups.showGameInfo("TRAINING_TYPES"); }

}  // namespace rf
