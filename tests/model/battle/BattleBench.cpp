// Battles a second on one core, headless: set-up, every step, dice landing at once, auto-roll
// throwing for the player. Run by hand:
//   runefell-tests-model --gtest_also_run_disabled_tests --gtest_filter='BattleBench.*'
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "BattleHarness.h"
#include "core/Clock.h"
#include "model/ModelServices.h"

namespace rf {
namespace {

using test::Kind;

// Each pass does the one thing the engine is waiting for: a due timer first, then a landing die,
// then the victory XP, and a throw only when nothing else is pending. The count returned is of
// passes, so landings and throws add to it as well as timed steps.
int playOut(BattleEngine& e) {
  int steps = 0;
  e.setAutoRoll(true);
  while (!e.over()) {
    ++steps;
    if (e.delay() >= 0) {
      e.step();
    } else if (e.playerRolling || e.enemyRolling) {
      e.landed(e.playerRolling ? Side::Player : Side::Enemy);
    } else if (e.phase() == Phase::AwaitingXp) {
      // The XP is granted before updateXP(), because that call starts the display and lets the
      // battle go on to its end.
      BattleFlow::grantVikingXP(e.cardsUsedPlayer, true);
      e.updateXP();
    } else {
      e.throwDie();
    }
  }
  return steps;
}

TEST(BattleBench, DISABLED_BattlesPerSecond) {
  SeededRandom rules(11), ids(12);
  SimulatedClock clock;
  ModelServices::Scope scope(&rules, &clock, &ids);
  for (Kind kind : {Kind::Tile, Kind::Captain, Kind::Raid}) {
    std::vector<BattleSetup> setups;
    // The set-ups are made before the timer starts, so building players and decks does not count
    // in the figures.
    for (int i = 0; i < 64; ++i) setups.push_back(test::makeSetup(rules, kind));
    int battles = 0;
    long steps = 0;
    double frameMax = 0, frameSum = 0, initSeconds = 0;
    long frames = 0;
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    while (seconds < 2) {
      BattleEngine e;
      const auto i0 = std::chrono::steady_clock::now();
      e.init(setups[static_cast<std::size_t>(battles) % setups.size()]);
      // Time spent in init() is summed apart, so the print can divide the battles by all seconds
      // and again by seconds less set-up.
      initSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - i0).count();
      if (battles % 50 == 0) {
        // A battle run frame by frame, as a screen runs it: the engine's share of a 60 Hz frame.
        e.setAutoRoll(true);
        while (!e.over()) {
          const auto f0 = std::chrono::steady_clock::now();
          e.advance(1.0 / 60);
          // A negative delay means no timer is due, so advancing time alone would never end the
          // battle; the die or the XP has to be answered here.
          if (e.delay() < 0) {
            if (e.playerRolling || e.enemyRolling) e.landed(e.playerRolling ? Side::Player : Side::Enemy);
            if (e.phase() == Phase::AwaitingXp) e.updateXP();
          }
          const double f = std::chrono::duration<double>(std::chrono::steady_clock::now() - f0).count();
          frameMax = std::max(frameMax, f);
          frameSum += f;
          ++frames;
        }
      } else {
        steps += playOut(e);
      }
      ++battles;
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Indexed by the value of Kind, so the order must stay that of the enum: Tile 0, Captain 1,
    // Raid 2.
    static const char* NAMES[] = {"tile", "captain", "raid"};
    std::printf(
        "%-8s %6.0f battles/s with set-up, %6.0f without; %.0f steps a battle; engine share of a 60 Hz "
        "frame: mean %.2f us, max %.1f us\n",
        NAMES[static_cast<int>(kind)], battles / seconds, battles / (seconds - initSeconds),
        static_cast<double>(steps) / battles, frameSum / static_cast<double>(frames) * 1e6, frameMax * 1e6);
  }
}

}  // namespace
}  // namespace rf
