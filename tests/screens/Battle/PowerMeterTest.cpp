// The power meter: which step a charge shows, the full look that starts once, using the power
// from any state, the veil; and the burst clip it plays.
#include <gtest/gtest.h>

#include "screens/Battle/BattleClasses.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Battle/PowerMeter.h"
#include "screens/Battle/UltiAnimation.h"
#include "ui/KitFixture.h"
#include "ui/popups/GameInfo.h"

namespace rf {
namespace {

// Charges, uses and disables power meters, then looks at the progress frame, the glow and the
// burst after set amounts of frame time. init() sets the charge and starts the full look at 200,
// and activatePower() empties the meter and flares the burst. Glow and burst are animated over
// time, so a check right after a call sees the starting look and a later one sees whether an older
// animation is still at work. The burst clip is also driven on its own, and the meter is found
// again inside the help box.
struct PowerMeterTest : KitFixture {
  PowerMeterTest() { registerBattleClasses(engine.clips()); }
  ~PowerMeterTest() override { CardGraphics::eventLabelMaker() = nullptr; }
  std::shared_ptr<PowerMeter> meter() { return make<PowerMeter>("battle_power_meter"); }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

// Below 200 the frame is the whole part of power / 20, plus 1: 19 gives 1, 20 gives 2 and 199
// gives 9 + 1 = 10. Frame 11 needs the full 200, as do the glow and the burst. Each row takes a
// new meter, because the full look is remembered from one init to the next.
TEST_F(PowerMeterTest, ShowsOneStepPerTwentyPointsAndTheFullFrameOnlyAtTwoHundred) {
  const struct {
    double power;
    int frame;
  } rows[] = {{0, 1}, {19, 1}, {20, 2}, {100, 6}, {180, 10}, {199, 10}, {200, 11}};
  for (const auto& r : rows) {
    auto m = meter();
    m->init(r.power);
    EXPECT_EQ(m->progress().currentFrame(), r.frame) << r.power;
    EXPECT_EQ(m->oldPower, r.power);
    seconds(0.5);
    EXPECT_EQ(m->glow().alpha() > 0, r.power == 200) << r.power;
    EXPECT_EQ(m->burst().alpha() > 0, r.power == 200) << r.power;
  }
}

TEST_F(PowerMeterTest, FullChargeFadesInOnceThenPulsesWithoutEnd) {
  auto m = meter();
  EXPECT_DOUBLE_EQ(m->glow().alpha(), 0);
  EXPECT_FALSE(m->veil().visible());
  m->init(200);
  // The fade-in lasts 0.5 s, so half of it gives an alpha near 0.5. The burst then falls to its
  // low alpha in 0.4 s and climbs back in another 0.4 s.
  seconds(0.25);
  EXPECT_NEAR(m->glow().alpha(), 0.5, 0.05);
  EXPECT_NEAR(m->burst().alpha(), 0.5, 0.05);
  seconds(0.25);
  EXPECT_DOUBLE_EQ(m->glow().alpha(), 1);
  EXPECT_DOUBLE_EQ(m->burst().alpha(), 1);
  seconds(0.4);
  EXPECT_NEAR(m->burst().alpha(), PowerMeter::kPulseLowAlpha, 0.02);
  // A second full showing neither fades the glow again nor restarts the burst.
  m->init(200);
  EXPECT_DOUBLE_EQ(m->glow().alpha(), 1);
  seconds(0.4);
  EXPECT_NEAR(m->burst().alpha(), 1, 0.02);
  // Four whole pulses of 0.8 s return to the top and the extra 0.4 s ends at the bottom, which
  // shows that the pulse does not run out after a few rounds.
  seconds(4 * 0.8 + 0.4);
  EXPECT_NEAR(m->burst().alpha(), PowerMeter::kPulseLowAlpha, 0.02) << "still pulsing";
  EXPECT_EQ(m->progress().currentFrame(), 11);
}

TEST_F(PowerMeterTest, UsingThePowerEmptiesTheMeterFromAnyState) {
  // Mid fade-in, mid pulse, long after, and with the burst off (the help box's picture).
  const struct {
    double after;
    bool animate;
  } rows[] = {{0.1, true}, {0.7, true}, {3.0, true}, {1.0, false}};
  // The fade-in takes 0.5 s, so 0.1 s lands inside it and 0.7 s lands in the pulse. With animate
  // false the glow still comes, but the burst stays at 0 until the power is used.
  for (const auto& r : rows) {
    auto m = meter();
    m->init(200, r.animate);
    if (!r.animate) {
      EXPECT_DOUBLE_EQ(m->burst().alpha(), 0);
    }
    seconds(r.after);
    m->activatePower();
    EXPECT_EQ(m->progress().currentFrame(), 1) << r.after;
    EXPECT_EQ(m->oldPower, 0);
    EXPECT_FALSE(m->glow().visible());
    EXPECT_DOUBLE_EQ(m->glow().alpha(), 0);
    EXPECT_DOUBLE_EQ(m->burst().alpha(), UltiAnimation::kBurstAlpha) << "the burst flares";
    // The flare is over within 1.2 s, so an alpha above 0 now could only come from a fade or pulse
    // that activatePower left running.
    seconds(1.2);
    EXPECT_DOUBLE_EQ(m->glow().alpha(), 0) << "no fade survives the use";
    EXPECT_DOUBLE_EQ(m->burst().alpha(), 0) << "no pulse survives the use";
    EXPECT_DOUBLE_EQ(m->burst().scaleX(), 1);
    // Charged again to full, it glows again.
    m->init(200);
    seconds(0.5);
    EXPECT_DOUBLE_EQ(m->glow().alpha(), 1);
  }
}

// The same point is tapped both times, so only the veil can account for the difference in clicks.
TEST_F(PowerMeterTest, TheVeilShowsWhileDisabledAndBlocksTaps) {
  auto m = meter();
  auto taps = count(*m, {"click"});
  m->disable();
  EXPECT_TRUE(m->veil().visible());
  tap(55, 55);
  EXPECT_EQ(taps->count, 0);
  m->enable();
  EXPECT_FALSE(m->veil().visible());
  tap(55, 55);
  EXPECT_EQ(taps->count, 1);
}

TEST_F(PowerMeterTest, ASecondBurstStartsOverFromItsFirstLook) {
  auto m = meter();
  auto& burst = m->burst();
  burst.animate();
  seconds(0.5);
  EXPECT_GT(burst.scaleX(), 1.5);
  EXPECT_LT(burst.rotation(), -20);
  // Alpha and scale are checked before a frame runs, so the reset is immediate. Half a second
  // later the scale is near 1.7, as for a first run; growing on from the old scale would
  // overshoot. At 1.1 s after the restart the clip is back at rest, with alpha 0, scale 1 and no
  // rotation.
  burst.animate();
  EXPECT_DOUBLE_EQ(burst.alpha(), UltiAnimation::kBurstAlpha);
  EXPECT_DOUBLE_EQ(burst.scaleX(), 1);
  seconds(0.5);
  EXPECT_NEAR(burst.scaleX(), 1.7, 0.05);
  seconds(0.6);
  EXPECT_DOUBLE_EQ(burst.alpha(), 0);
  EXPECT_DOUBLE_EQ(burst.scaleX(), 1);
  EXPECT_DOUBLE_EQ(burst.rotation(), 0);
}

// The help box's power page shows the battle's own meter, full and glowing but not pulsing.
TEST_F(PowerMeterTest, ThePowerHelpPageShowsAFullStillMeter) {
  engine.clips().registerClass<GameInfo>("GameInfo");
  auto box = make<GameInfo>("GameInfo");
  box->showInfo("POWER");
  auto& holder = box->child<MovieClip>("items").child<DisplayObjectContainer>("power");
  ASSERT_EQ(holder.numChildren(), 1);
  auto* shown = dynamic_cast<PowerMeter*>(holder.getChildAt(0));
  ASSERT_TRUE(shown);
  // One second outlasts the glow's fade-in, and a pulsing burst would show by then.
  seconds(1);
  EXPECT_EQ(shown->progress().currentFrame(), PowerMeter::kFullFrame);
  EXPECT_DOUBLE_EQ(shown->glow().alpha(), 1);
  EXPECT_DOUBLE_EQ(shown->burst().alpha(), 0) << "no pulsing burst";
}

}  // namespace
}  // namespace rf
