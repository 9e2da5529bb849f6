// The title's flashes, thunder and rain on a simulated clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineFixture.h"
#include "model/ModelServices.h"
#include "ui/Title/Rain.h"
#include "ui/Title/TitleScreen.h"

namespace rf {
namespace {

// The generator belongs to the fixture, and the tests hand its address to ModelServices, so each
// of them clears that pointer again before the fixture goes away.
struct TitleTest : EngineFixture {
  TitleTest() {
    images.setFallback(4, 4);
    engine.clips().registerClass<TitleScreen>("TitleScreen");
  }
  ScriptedRandom random{{0.0}};
  ModelServices::Scope scope{nullptr, nullptr, nullptr};
};

TEST_F(TitleTest, FlashesComeAfter3SecondsThenEvery8To12WithThunderCounting1To3) {
  // Every draw 0.99: flashes 12 s apart, thunder 0.4 s after each flash.
  random.set({0.99});
  ModelServices::setCosmetic(&random);
  auto title = std::dynamic_pointer_cast<TitleScreen>(engine.clips().make("TitleScreen"));
  ASSERT_TRUE(title);
  engine.stage().addChild(title);
  std::vector<double> thunders;
  title->on(TitleScreen::kSoundThunder, this, "t", [&](Event&) { thunders.push_back(engine.scheduler().now()); });
  std::vector<unsigned> counts;
  for (int flash = 0; flash < 4; ++flash) {
    // The checks fall on the flashes at 3000, 15000, 27000 and 39000 ms: the 11600 ms here and the
    // 400 ms at the end of each round make up the 12 s interval. Those last 400 ms also bring in
    // the thunder, first at 3400 ms.
    run(flash == 0 ? 3000 : 11600);
    EXPECT_GT(title->child("bgThunder").alpha(), 0.95) << flash;
    counts.push_back(title->thunderCount);
    run(400);
  }
  // The count goes back to 1 after 3; it never shows 0 at a flash.
  EXPECT_EQ(counts, (std::vector<unsigned>{1, 2, 3, 1}));
  ASSERT_EQ(thunders.size(), 4u);
  EXPECT_NEAR(thunders[0], 3400, 1);
  EXPECT_NEAR(thunders[1] - thunders[0], 12000, 1);
  title->dispose(false);
  // Covers more than two further intervals of 12 s, so a timer that survived dispose() would be
  // heard.
  run(30000);
  EXPECT_EQ(thunders.size(), 4u) << "no flash or thunder after dispose";
  ModelServices::setCosmetic(nullptr);
}

TEST_F(TitleTest, ShortestIntervalAndAThunderAtOnce) {
  random.set({0.0});
  ModelServices::setCosmetic(&random);
  auto title = std::dynamic_pointer_cast<TitleScreen>(engine.clips().make("TitleScreen"));
  engine.stage().addChild(title);
  int thunders = 0;
  title->on(TitleScreen::kSoundThunder, this, "t", [&](Event&) { ++thunders; });
  // A draw of 0 leaves no gap between flash and thunder, so both have happened by 3000 ms.
  run(3000);
  EXPECT_EQ(thunders, 1);
  // Stops at 10900 ms, just short of the second flash at 11000 ms; the next 200 ms pass it.
  run(7900);
  EXPECT_EQ(title->thunderCount, 1u);
  run(200);
  EXPECT_EQ(title->thunderCount, 2u) << "8 s after the first";
  ModelServices::setCosmetic(nullptr);
}

TEST_F(TitleTest, RainMovesInWholeStepsOf20MsAndKeepsTheRest) {
  random.set({0.5});
  ModelServices::setCosmetic(&random);
  auto rain = std::make_shared<Rain>();
  engine.stage().addChild(rain);
  rain->init(3, 40, 6, 1280, 720, "left");
  const auto& drop = rain->drops().front();
  // The drops spread over more than the stage: 1536 is 1.2 times the width of 1280. A draw of 0.5
  // puts this one at 793.
  EXPECT_EQ(drop.clip->x(), 0.5 * (1536 + 50));
  EXPECT_EQ(drop.size, 0.7);  // (1 + floor(0.5 x 13)) / 10
  const double x0 = drop.clip->x(), y0 = drop.clip->y();
  run(50);  // frames at 16.7, 33.3 and 50 ms: one step at the second, one at the third
  // Each step moves the drop 6 x 0.7 = 4.2 to the left and 14 down, so the two steps make 8.4 and
  // 28.
  EXPECT_DOUBLE_EQ(drop.clip->x(), x0 - 6 * 0.7 * 2);
  EXPECT_DOUBLE_EQ(drop.clip->y(), y0 + 0.5 * 40 * 0.7 * 2);
  // Time short of a step is carried over: 33.3 ms give one step and leave 13.3, the next frame
  // makes that 30, and after the second step 10 ms remain.
  EXPECT_DOUBLE_EQ(rain->gathered(), 10);
  rain->dispose();
  // The drop is a reference into the rain's own list, so dispose() must leave that list in place
  // for this read to be valid.
  const double x1 = drop.clip->x();
  run(1000);
  EXPECT_EQ(drop.clip->x(), x1);
  ModelServices::setCosmetic(nullptr);
}

TEST_F(TitleTest, ADropPastTheBottomStartsAgainAboveTheTop) {
  random.set({0.999});
  ModelServices::setCosmetic(&random);
  auto rain = std::make_shared<Rain>();
  engine.stage().addChild(rain);
  rain->init(1, 40, 6, 1280, 720, "left");
  auto& clip = *rain->drops().front().clip;
  // Puts the drop below the 720 high stage by hand, so the next 20 ms step has to send it back to
  // the top.
  clip.setY(800);
  run(40);
  EXPECT_LT(clip.y(), 0);
  EXPECT_LE(clip.x(), 1536 + 100);
  ModelServices::setCosmetic(nullptr);
}

}  // namespace
}  // namespace rf
