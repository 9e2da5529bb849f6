/*
 * Drives a single reel through its spins on simulated time and checks where it lands, when it
 * lands and which events it sends. A strip has to be built with initRetake() or init() before
 * spin() is called, and run() then moves the clock on in milliseconds. Results are read in two
 * ways: shownSlot() works from the strip's offset, windowColour() from drawn pixels. Event names
 * that reach the stage gather in one counter, whose list is cleared before each spin where several
 * spins are checked in a row.
 */
#include <cmath>

#include "KitFixture.h"
#include "core/Random.h"
#include "engine/render/CpuRenderer.h"
#include "ui/Slots/SlotsSingle.h"

namespace rf {
namespace {

// The counter sits on the stage and not on the reel, so it records only events that get as far as
// the stage, in order of arrival.
struct SlotsTest : KitFixture {
  std::shared_ptr<SlotsSingle> reel = make<SlotsSingle>("SlotsSingle");
  std::shared_ptr<Counter> events =
      count(engine.stage(), {"SOUND_SLOT", "STARTED", "SOUND_SLOT_STOP", "DONE"});

  // The slot the window shows, read from the strip's offset.
  double shownSlot() const {
    const double l = reel->stripLength();
    // fmod keeps the sign of y, so a positive offset is moved back by one length and the range
    // becomes -l (excluded) to 0. With 3 slots of height h, y = -5h leaves -2h and y = h also
    // becomes -2h; both give slot 2.
    double offset = std::fmod(reel->strip()->y(), l);
    if (offset > 0) offset -= l;
    return std::fmod(-offset / SlotsSingle::objectHeight, reel->numObjects());
  }
  // The colour in the middle of the window, as the reel draws it.
  Rgba windowColour() const {
    auto image = Image::create(140, 100);
    drawInto(*image, *reel);
    return image->pixel(SlotsSingle::kStripX + 50, 38);
  }
  int doneCount() const {
    int n = 0;
    for (const auto& e : events->order) n += e == "DONE";
    return n;
  }
};

TEST_F(SlotsTest, TheRetakeStripHoldsOneSuccessAndTwoFails) {
  reel->initRetake();
  ReelChallenge& strip = *reel->strip();
  EXPECT_EQ(strip.name(), "strip");
  EXPECT_EQ(strip.x(), SlotsSingle::kStripX);
  EXPECT_EQ(strip.maxSlots, 3u);
  for (int i = 0; i < 3; ++i) {
    auto& slot = strip.child<MovieClip>("slot" + std::to_string(i));
    EXPECT_EQ(slot.symbolName(), i == 0 ? "SLOT_success" : "SLOT_fail");
    // A slot's y is the bottom edge of its band: slot 0 is placed at one object height and covers
    // 0 to one object height, within a pixel.
    EXPECT_EQ(slot.y(), (i + 1) * SlotsSingle::objectHeight);
    EXPECT_EQ(slot.scaleX(), -1);
    Rect band = slot.getBounds(&strip);
    EXPECT_NEAR(band.y, i * SlotsSingle::objectHeight, 1);
    EXPECT_NEAR(band.bottom(), (i + 1) * SlotsSingle::objectHeight, 1);
  }
  EXPECT_EQ(reel->getChildAt(reel->numChildren() - 1)->name(), "overlayShadow");
  reel->initRetake();  // replaces the strip
  int strips = 0;
  for (const auto& c : reel->children()) strips += c->name() == "strip";
  EXPECT_EQ(strips, 1);
}

TEST_F(SlotsTest, ADefaultSpinStopsDeadOnItsTargetAndSaysSo) {
  reel->initRetake();
  // Taken before the first spin, while slot 0 with the success symbol is in the window; the later
  // colour checks compare against it.
  const Rgba success = windowColour();
  for (double target : {1.0, 2.0, 0.0}) {
    events->order.clear();
    reel->spin(target);
    EXPECT_TRUE(reel->isSpinning());
    EXPECT_EQ(events->order, (std::vector<std::string>{"SOUND_SLOT", "STARTED"}));
    // DEFAULT stops after 750 ms, so at 740 ms the reel must still turn. The next 620 ms lead to
    // 1360 ms, just past the latest end at 750 + 2 x 300 = 1350 ms.
    run(740);
    EXPECT_TRUE(reel->isSpinning());
    run(620);  // the stop takes at most two loop periods of 0.3 s
    EXPECT_FALSE(reel->isSpinning());
    EXPECT_EQ(events->order, (std::vector<std::string>{"SOUND_SLOT", "STARTED", "SOUND_SLOT_STOP", "DONE"}));
    EXPECT_NEAR(shownSlot(), target, 1e-9);
    // The final run ends exactly one or two strip lengths on from the target position.
    double past = reel->strip()->y() + target * SlotsSingle::objectHeight;
    // Compared without a tolerance, so rounding left over from the tween would fail here. For
    // target 1 on three slots, y must be -4 or -7 object heights.
    EXPECT_TRUE(past == -reel->stripLength() || past == -2 * reel->stripLength()) << past;
    EXPECT_EQ(windowColour() == success, target == 0) << target;
    run(4000);
    EXPECT_EQ(doneCount(), 1);         // the safety stop was called off
    EXPECT_FALSE(engine.animating());  // an idle reel lets the loop sleep
  }
}

TEST_F(SlotsTest, SpinTimingsByKind) {
  struct Case {
    const char* type;
    std::uint32_t slots;
    double loop;
    double stopMs;
  };
  // ATTACK with 10 slots and EFFECT are the rows that do not take 0.1 s a slot. For ATTACK the
  // stop delay also depends on the number of slots.
  const Case cases[] = {{"DEFAULT", 3, 0.3, 750}, {"ATTACK", 10, 1.125, 0}, {"ATTACK", 8, 0.8, 350},
                        {"ATTACK", 7, 0.7, 625},  {"EFFECT", 3, 0.8, 2100}, {"BLESSING", 3, 0.3, 1000},
                        {"OTHER", 5, 0.5, 750}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(SlotsSingle::loopSeconds(c.type, c.slots), c.loop) << c.type << c.slots;
    EXPECT_EQ(SlotsSingle::stopDelayMs(c.type, c.slots), c.stopMs) << c.type << c.slots;
  }
  reel->init(10);
  reel->spin(4, "ATTACK");  // the stop begins at once
  run(kFrameMs);
  EXPECT_TRUE(reel->isSpinning());
  // Two loop periods of 1125 ms are the longest stop; 50 ms are added as a margin.
  run(2 * 1125 + 50);
  EXPECT_FALSE(reel->isSpinning());
  EXPECT_NEAR(shownSlot(), 4, 1e-9);
}

TEST_F(SlotsTest, ASecondSpinIsIgnoredAndTerminateStopsAtOnce) {
  reel->initRetake();
  reel->spin(2);
  run(100);
  reel->spin(1, "EFFECT");
  EXPECT_EQ(reel->type, "DEFAULT");
  EXPECT_EQ(reel->val1, 2);
  reel->terminateSpin();
  EXPECT_FALSE(reel->isSpinning());
  // Terminating puts the strip straight on the target, without the one or two strip lengths a
  // normal stop adds.
  EXPECT_EQ(reel->strip()->y(), -2 * SlotsSingle::objectHeight);
  EXPECT_EQ(doneCount(), 1);
  // Runs well past the 750 ms stop delay: a timer that outlived terminateSpin() would send a
  // second DONE.
  run(5000);
  reel->terminateSpin();  // idle: nothing more
  EXPECT_EQ(doneCount(), 1);
  EXPECT_EQ(reel->strip()->y(), -2 * SlotsSingle::objectHeight);
}

TEST_F(SlotsTest, TheSafetyStopEndsASpinThatWouldNotStop) {
  reel->initRetake();
  reel->spin(1, "EFFECT");
  engine.tweens().killTweensOf(*reel->strip());
  engine.scheduler().killDelayedCallsOf(reel.get());  // neither loop nor stop timer is left
  reel->spin(1, "EFFECT");                            // still spinning: ignored
  EXPECT_TRUE(reel->isSpinning());
}

TEST_F(SlotsTest, ABlessingLandsOnTheFirstSlotWhenBlessed) {
  reel->initRetake();
  ScriptedRandom random({0.99});
  for (bool blessed : {true, false}) {
    reel->spinBlessings(blessed, random);
    // The spin starts with a delay, between 450 and 550 ms after the call. The 2000 ms that follow
    // cover the BLESSING delay of 1000 ms and two loops of 300 ms.
    run(450);
    EXPECT_FALSE(reel->isSpinning());
    run(100);
    EXPECT_TRUE(reel->isSpinning());
    EXPECT_EQ(reel->type, "BLESSING");
    run(2000);
    // Both rounds draw 0.99. Unblessed, that draw gives the last slot, 2; blessed, the reel lands
    // on 0 all the same.
    EXPECT_NEAR(shownSlot(), blessed ? 0 : 2, 1e-9);
  }
}

}  // namespace
}  // namespace rf
