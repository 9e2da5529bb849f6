// Invasion points on the running clock: regeneration up to 100, spending, and grants above it.
#include "GameFixture.h"

#include "model/Reward.h"

namespace rf {
namespace {

using InvasionPointsTest = GameFixture;

TEST_F(InvasionPointsTest, ACycleAddsTenUpToAHundredAndThenRests) {
  startAndPlay();
  player().ap = 95;
  // Writing ap directly starts no cycle; a spend of 0 takes nothing but gets the timer going. The
  // gain of 10 at 480 s would make 105, so it is cut to 100.
  main().points.decreaseAp(0);
  run(480);
  EXPECT_EQ(player().ap, 100);
  EXPECT_EQ(main().apTick, 0);
  EXPECT_FALSE(main().apTimer->running());
}

TEST_F(InvasionPointsTest, ASpendAfterAMidCycleRefillWaitsAFullCycle) {
  startAndPlay();
  player().ap = 50;
  main().points.decreaseAp(0);
  // 300 of the 480 s are counted before the refill. Were that count kept, the next gain would come
  // 180 s after the spend, well inside the 479 s run below.
  run(300);
  main().popups.showRefillScreenAp();
  main().popups.confirmSpendCrystals();  // the first refill is free
  EXPECT_EQ(player().ap, 100);
  main().points.decreaseAp(25);
  run(479);
  EXPECT_EQ(player().ap, 75);
  run(1.5);
  EXPECT_EQ(player().ap, 85);
}

// 20 is short of 25, so the spend is refused whole instead of taking what is there.
TEST_F(InvasionPointsTest, ACostAboveThePointsHeldChargesNothing) {
  startAndPlay();
  player().ap = 20;
  main().points.decreaseAp(25);
  EXPECT_EQ(player().ap, 20);
  EXPECT_TRUE(main().apTimer->running()) << "the points still come back";
}

TEST_F(InvasionPointsTest, PointsGrantedAboveAHundredStayAndRestTheCycle) {
  startAndPlay();
  player().ap = 90;
  main().points.decreaseAp(0);
  // Leaves a cycle partly run, so the zero tick below shows that the grant reset it.
  run(100);
  Reward reward(0, 0, 60);
  player().parseReward(reward);
  EXPECT_EQ(player().ap, 150);
  EXPECT_FALSE(main().apTimer->running());
  EXPECT_EQ(main().apTick, 0);
  // A regeneration step that still comes takes nothing away.
  main().points.incrementAp();
  EXPECT_EQ(player().ap, 150);
}

}  // namespace
}  // namespace rf

namespace rf {
namespace {

TEST_F(InvasionPointsTest, TheFirstRefillIsFreeAndTheNextCostsEightCrystals) {
  startAndPlay();
  player().crystals = 10;
  player().ap = 40;
  main().popups.showRefillScreenAp();
  main().popups.confirmSpendCrystals();
  EXPECT_EQ(player().crystals, 10);
  EXPECT_EQ(flag("FREE_REFILL"), "OK");
  // The flag now marks the free refill as used, so this one is paid: 10 - 8 = 2 crystals.
  player().ap = 40;
  main().popups.showRefillScreenAp();
  EXPECT_EQ(main().currentApCost, 8);
  main().popups.confirmSpendCrystals();
  EXPECT_EQ(player().ap, 100);
  EXPECT_EQ(player().crystals, 2);
  // The free refill is logged like the paid one, hence 2.
  const auto& events = fakes.analytics.events;
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.rfind("design:Crystals:Refilled", 0) == 0; }),
            2);
}

}  // namespace
}  // namespace rf
