/*
 * Runs the regeneration cycle on the timer, tick count and player reached through m_. Below the
 * cap the path is a circle: wireApTimer starts the count, apTimerComplete calls incrementAp, and
 * resetApTimer makes and wires the next timer. At the cap resetApTimer leaves a new timer
 * unstarted, and decreaseAp starts it once points fall below the cap.
 */
#include "app/MainInvasionPoints.h"

#include "app/Main.h"
#include "engine/display/DisplayEvents.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "ui/MenuItems/Menu.h"

namespace rf {

// With 480 s cycles, 1000 seconds at 50 points give 70 and return 40; at 95 the first gain is cut
// to 100 and 0 comes back. Points already at 100 or more return the seconds whole.
double MainInvasionPoints::updateAp(double seconds) {
  auto& ap = m_.player->ap;
  while (seconds >= m_.maxSeconds && ap < GAMERULES::AP_MAX) {
    seconds -= m_.maxSeconds;
    ap += GAMERULES::AP_GAIN;
    if (ap >= GAMERULES::AP_MAX) {
      ap = GAMERULES::AP_MAX;
      return 0;
    }
  }
  return seconds;
}

void MainInvasionPoints::newTimer(int ticks) {
  if (m_.apTimer) m_.apTimer->offAll();
  m_.apTimer = std::make_unique<Timer>(1000, ticks);
}

void MainInvasionPoints::wireApTimer() {
  // A timer already there is kept, since an activation may have made a shorter one for the rest of
  // a cycle.
  if (!m_.apTimer) newTimer(static_cast<int>(m_.maxSeconds));
  m_.apTimer->on(events::Timer, this, "tick", [this](Event& e) { incrementApTimer(&e); });
  m_.apTimer->on(events::TimerComplete, this, "end", [this](Event& e) { apTimerComplete(&e); });
  m_.apTimer->start();
}

void MainInvasionPoints::incrementApTimer(Event*) {
  m_.apTick += 1;
  updateApTimer();
}

void MainInvasionPoints::apTimerComplete(Event*) {
  newTimer(static_cast<int>(m_.maxSeconds));
  incrementAp();
}

void MainInvasionPoints::incrementAp(Event*) {
  // Regeneration stops at 100 but never takes away what grants put above it.
  if (m_.player->ap < GAMERULES::AP_MAX && !m_.penaltyActive) {
    m_.player->ap = std::min(m_.player->ap + GAMERULES::AP_GAIN, GAMERULES::AP_MAX);
    if (m_.menu) m_.menu->pulse("apItem");
    m_.mining.regained(GAMERULES::AP_GAIN);
  }
  m_.apTick = 0;
  // carryInvasionPoints adds these seconds to the time away, so they must not outlive the cycle
  // that has just ended.
  m_.save.set(keys::ExtraSeconds, 0);
  resetApTimer();
  m_.save.saveGame();
}

void MainInvasionPoints::updateApTimer() {
  if (m_.menu) m_.menu->showApSeconds(m_.apTick);
  m_.mining.showApSeconds(m_.apTick);
}

void MainInvasionPoints::checkAp(Event*) {
  if (m_.player->ap >= GAMERULES::AP_MAX) resetApTimer();
}

void MainInvasionPoints::resetApTimer() {
  m_.apTick = 0;
  updateApTimer();
  if (m_.player->ap < GAMERULES::AP_MAX) {
    newTimer(static_cast<int>(m_.maxSeconds));
    wireApTimer();
  } else if (m_.apTimer) {
    // Resting at 100: the count is dropped too, so the next spend waits a full cycle.
    m_.apTimer->stop();
    newTimer(static_cast<int>(m_.maxSeconds));
  }
}

void MainInvasionPoints::decreaseAp(double points) {
  // A cost above the points held charges nothing; callers only offer what can be paid.
  if (m_.player->ap - points >= 0) m_.player->ap -= points;
  if (m_.player->ap >= GAMERULES::AP_MAX) {
    resetApTimer();
  } else if (!m_.apTimer || !m_.apTimer->running()) {
    // A running cycle is left alone, so spending in mid-cycle does not delay the next gain.
    wireApTimer();
  }
  updateApTimer();
  m_.save.saveGame();
}

}  // namespace rf
