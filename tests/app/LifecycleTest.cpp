// Time on the game clock across suspend and resume: catching up, the clock penalty and the one
// notification chosen at suspend.
#include "GameFixture.h"

#include "model/Settings.h"
#include "model/TimeManager.h"

namespace rf {
namespace {

using LifecycleTest = GameFixture;

TEST_F(LifecycleTest, TimeAwayGivesWholeGainsAndCarriesTheRest) {
  startAndPlay();
  struct Case {
    double points, carried, away, pointsAfter, carriedAfter;
  } cases[] = {
      {40, 400, 1000, 60, 440},  // 1400 s: two gains, 440 s carried
      {40, 0, 100, 40, 100},     // under one gain
      {95, 0, 960, 100, 0},      // the gain that reaches 100 ends the count
  };
  for (const auto& c : cases) {
    player().ap = c.points;
    main().apTick = c.carried;
    away(c.away);
    EXPECT_EQ(player().ap, c.pointsAfter) << c.away;
    EXPECT_EQ(main().apTick, c.carriedAfter) << c.away;
    if (c.pointsAfter < 100) {
      ASSERT_TRUE(main().apTimer);
      EXPECT_EQ(main().apTimer->repeatCount(), 480 - c.carriedAfter);
      EXPECT_TRUE(main().apTimer->running());
    }
  }
}

TEST_F(LifecycleTest, AClockSetBackStartsAPenaltyOfTwiceTheRollbackAndShowsItsHelp) {
  startAndPlay();
  away(-100);
  EXPECT_TRUE(main().penaltyActive);
  EXPECT_EQ(main().penaltySeconds, 200);
  EXPECT_TRUE(shown("gameInfo"));
  EXPECT_EQ(flag("PENALTY_ACTIVATED"), "YES");
  // No notification is scheduled at a suspend during the penalty.
  main().settings->notifyRefill = true;
  player().ap = 10;
  fakes.application.deactivate();
  EXPECT_TRUE(fakes.notifications.scheduled.empty());
  EXPECT_EQ(main().lifecycle.lastNotificationKind, "");
  fakes.application.activate();
  run(201);
  EXPECT_FALSE(main().penaltyActive) << "the penalty lasts twice the rollback";
}

TEST_F(LifecycleTest, TheTrainingLossOfARollbackIsTakenOnceUntilTheClockCatchesUp) {
  startAndPlay();
  auto& p = player();
  p.trainingATK = 3;
  store().set("trainingTimeLeftATK", 0);
  // The running training starts its level afresh, so the level has no progress to lose first.
  main().training.startTraining("ATK");
  away(-30);
  const auto afterFirst = p.trainingATK;
  EXPECT_LT(afterFirst, 3u) << "a rollback costs training";
  EXPECT_EQ(flag("PENALTY_ACTIVATED"), "YES");
  // Still behind the latest time seen: a second activation takes nothing more.
  p.trainingATK = 3;
  away(5);
  EXPECT_EQ(p.trainingATK, 3u);
  EXPECT_EQ(flag("PENALTY_ACTIVATED"), "YES");
  // Past the latest time: the flag goes back, so a later rollback costs again.
  away(60);
  EXPECT_EQ(flag("PENALTY_ACTIVATED"), "NO");
  store().set("trainingTimeLeftATK", 0);
  main().training.startTraining("ATK");
  away(-30);
  EXPECT_LT(p.trainingATK, 3u);
}

TEST_F(LifecycleTest, AClockSetBackByYearsStillEndsItsPenalty) {
  startAndPlay();
  away(-40.0 * 366 * 24 * 3600);
  ASSERT_TRUE(main().penaltyActive);
  ASSERT_TRUE(main().penaltyTimer);
  EXPECT_GT(main().penaltyTimer->repeatCount(), 0) << "a count of 0 would never end";
  EXPECT_GT(main().apTimer->repeatCount(), 0);
}

TEST_F(LifecycleTest, TheLatestTimeSeenNeverMovesBack) {
  startAndPlay();
  const double latest = TimeManager::getSecondsFromDate();
  away(-500);
  EXPECT_EQ(store().get("lastSeconds").real(), latest);
  away(2000);
  EXPECT_GT(store().get("lastSeconds").real(), latest);
}

TEST_F(LifecycleTest, TheSoonestNotificationIsScheduledAtSuspend) {
  startAndPlay();
  auto& s = *main().settings;
  struct Case {
    double points, counted;
    bool refill;
    const char* kind;
    double seconds;
  } cases[] = {
      {45, 100, true, "AP", 2540},  // (100 - 45) / 10 gains of 480 s less 100 counted
      {60, 0, true, "", 0},         // more than 50 points: no candidate
      {45, 100, false, "", 0},      // the setting is off
  };
  for (const auto& c : cases) {
    s.notifyRefill = c.refill;
    s.notifyEvent = false;
    s.notifyTraining = false;  // the first training runs from the start of play
    player().ap = c.points;
    main().apTick = c.counted;
    fakes.notifications.scheduled.clear();
    fakes.application.deactivate();
    EXPECT_EQ(main().lifecycle.lastNotificationKind, c.kind) << c.points;
    if (*c.kind) {
      ASSERT_EQ(fakes.notifications.scheduled.count(0), 1u);
      EXPECT_EQ(fakes.notifications.scheduled[0].title, "Runefell");
      EXPECT_GE(fakes.notifications.scheduled[0].delaySeconds, c.seconds);
      EXPECT_EQ(main().lifecycle.lastNotificationSeconds, c.seconds);
    } else {
      EXPECT_TRUE(fakes.notifications.scheduled.empty());
    }
    fakes.application.activate();
    settle();
    EXPECT_TRUE(fakes.notifications.scheduled.empty()) << "activation cancels it";
  }
}

TEST_F(LifecycleTest, ANotificationDueAtNightWaitsForTheMorningWithoutSound) {
  startAndPlay();
  auto& s = *main().settings;
  s.sound = true;
  const struct {
    bool night;
    double delay, scheduled;
    bool sound;
  } cases[] = {{false, 12 * 3600, 22 * 3600, false},  // 10:00 + 12 h = 22:00: moved to 08:00 next day
               {false, 3600, 3600, true},             // 11:00 is day time
               {true, 12 * 3600, 12 * 3600, true}};   // night allowed
  for (const auto& c : cases) {
    s.notifyNight = c.night;
    fakes.notifications.scheduled.clear();
    main().progression.sendNotification("AP", c.delay, 0);
    ASSERT_EQ(fakes.notifications.scheduled.count(0), 1u);
    const auto& n = fakes.notifications.scheduled[0];
    EXPECT_NEAR(n.delaySeconds, c.scheduled, 5) << c.delay;
    EXPECT_EQ(!n.sound.empty(), c.sound) << c.delay;
    EXPECT_FALSE(n.body.empty());
  }
}

TEST_F(LifecycleTest, ASuspendDuringABattleSavesNothingAndStopsNoTimer) {
  startAndPlay();
  main().isBattle = true;
  player().gold = 999;
  const auto before = store().get("lastSeconds").real();
  fakes.clock.jumpWall(60000);
  fakes.application.deactivate();
  EXPECT_TRUE(main().globalTimer->running());
  EXPECT_EQ(store().get("lastSeconds").real(), before);
  EXPECT_TRUE(main().isActive);
}

TEST_F(LifecycleTest, ClosingAfterPlayStartedSavesTheDateEvenInABattle) {
  startAndPlay();
  main().isBattle = true;
  fakes.clock.jumpWall(600000);
  const double now = TimeManager::getSecondsFromDate();
  game->close();
  EXPECT_EQ(store().get("lastSeconds").real(), now);
}

TEST_F(LifecycleTest, OffIosTheGameAsksToExitAfter240SecondsAway) {
  startAndPlay();
  fakes.application.deactivate();
  run(239);
  EXPECT_EQ(fakes.application.exitRequests, 0);
  run(2);
  EXPECT_EQ(fakes.application.exitRequests, 1);
  fakes.application.activate();
  fakes.application.deactivate();
  run(100);
  fakes.application.activate();
  run(200);
  EXPECT_EQ(fakes.application.exitRequests, 1) << "an activation cancels the exit";
}

}  // namespace
}  // namespace rf
