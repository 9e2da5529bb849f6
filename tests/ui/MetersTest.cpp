/*
 * Steps the simulated clock by hand and checks how the meters, hints, toast and avatar icon look
 * at chosen moments. Clips come from make, which puts them on the stage, and the end of an
 * animation is observed by counting events on the stage. Static helpers such as the language table
 * and the avatar cache are filled by the tests that need them and emptied again at their end.
 */
#include <cmath>

#include "KitFixture.h"
#include "engine/services/fakes/FakeAssetLoader.h"
#include "engine/text/TextField.h"
#include "ui/Bitmaps/AvatarCollection.h"
#include "ui/MenuItems/AvatarIcon.h"
#include "ui/MenuItems/Hints.h"
#include "ui/MenuItems/ProgressMasking.h"
#include "ui/MenuItems/SkillMeter.h"
#include "ui/MenuItems/Toast.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

using MetersTest = KitFixture;

// Children come in the order they were added, so the first entry belongs to the oldest pin.
std::vector<double> rotations(const ProgressMasking& ring) {
  std::vector<double> out;
  for (const auto& pin : ring.children()) out.push_back(pin->rotation());
  return out;
}

TEST_F(MetersTest, TheRingDrawsOnePinPerTwoDegrees) {
  struct Step {
    double value;
    int pins;
  };
  struct Case {
    std::vector<Step> steps;
  };
  // Below the maximum the count is floor(value / 480 * 180) + 1, so 240 gives 90 + 1 = 91. From
  // the maximum on nothing is added: 480 gives 180 and 600 gives 225. Zero gives no pin. Cases
  // with several steps reuse one ring to test growing and shrinking.
  const Case cases[] = {
      {{{1, 1}}},
      {{{479, 180}}},  // floor(179.625) + 1
      {{{480, 180}}},
      {{{0, 0}, {240, 91}}},
      {{{600, 225}}},  // beyond the maximum, over the circle
      {{{300, 113}, {100, 38}, {0, 0}}},
  };
  for (const auto& c : cases) {
    auto ring = make<ProgressMasking>("ProgressMasking");
    for (const auto& s : c.steps) {
      ring->setProgress(s.value, 480);
      EXPECT_EQ(ring->numChildren(), s.pins) << s.value;
      EXPECT_EQ(ring->pinCount(), s.pins);
    }
  }
}

TEST_F(MetersTest, ShrinkingRemovesTheNewestPinsAndAnArcStartsAQuarterBack) {
  auto ring = make<ProgressMasking>("ProgressMasking");
  ring->setProgress(240, 480);
  // The last of 91 pins stands at 90 * 2 = 180 degrees.
  EXPECT_EQ(rotations(*ring).back(), 180);
  ring->setProgress(10, 480);  // floor(3.75) + 1 = 4 pins stay: the first four
  EXPECT_EQ(rotations(*ring), (std::vector<double>{0, 2, 4, 6}));

  auto arc = make<ProgressMasking>("ProgressMasking");
  // In the arc form 91 pins, 2 degrees apart, span -90 to 90, half the circle of the plain form.
  arc->setProgress(480, 480, "small", true);
  auto r = rotations(*arc);
  ASSERT_EQ(r.size(), 91u);  // 181 halved, rounded half up
  EXPECT_EQ(r.front(), -90);
  EXPECT_EQ(r.back(), 90);
  EXPECT_EQ(arc->child<MovieClip>(arc->getChildAt(0)->name()).currentLabel(), "small");
}

TEST_F(MetersTest, AnAnimatedRingAddsAPinEveryFifthOfASecond) {
  auto ring = make<ProgressMasking>("ProgressMasking");
  // floor(5 / 480 * 180) + 1 = floor(1.875) + 1 = 2.
  ring->setProgress(5, 480, "large", false, true);  // 2 pins
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    run(100);
    seen.push_back(ring->numChildren());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 1, 1, 2}));  // at 0.4 s and 0.6 s
  EXPECT_EQ(ring->pinCount(), 2);
  ring->setProgress(1, 480, "large", false, true);  // a drop is not animated
  // No time has passed since the call, so the surplus pin went at once despite the animation flag.
  EXPECT_EQ(ring->numChildren(), 1);
}

TEST_F(MetersTest, TheBarMeterMeasuresOutOf168) {
  auto meter = make<SkillMeter>("SkillMeter");
  auto& bar = meter->meter;
  EXPECT_EQ(bar.width(), 0);
  struct Case {
    double count, maximum;
    bool maxed;
    double width;
  };
  // Width is count / maximum * 168, so 3 of 4 gives 126. The maxed flag forces the full 168
  // whatever the count, and 6 of 4 is not cut off but gives 252.
  const Case cases[] = {{3, 4, false, 126}, {3, 4, true, 168}, {6, 4, false, 252}, {0, 1, false, 0}};
  for (const auto& c : cases) {
    meter->setSkill(c.count, c.maximum, c.maxed);
    EXPECT_NEAR(bar.width(), c.width, 1e-9) << c.count << "/" << c.maximum;
  }
  struct Scout {
    double points;
    const char* label;
    double width;
  };
  // The label shows what is left and the bar what is done: 5 of 12 leaves 7 min and fills 5 / 12 *
  // 168 = 70.
  const Scout scouts[] = {{12, "0 min", 168}, {5, "7 min", 70}, {0, "12 min", 0}};
  for (const auto& s : scouts) {
    meter->setSkillScouting(s.points, 12);
    EXPECT_EQ(meter->textValue.text(), s.label);
    EXPECT_NEAR(bar.width(), s.width, 1e-9);
  }
}

TEST_F(MetersTest, AnimationsTakeTheirTimeAndReportTheirEnd) {
  struct Case {
    double change, current, maximum, seconds;
  };
  // A rise of 10 takes 2.25 s, five times as long as a rise of 5, while a fall of 10 takes only
  // 0.35 s. Even no change takes time.
  const Case cases[] = {
      {0, 5, 10, 0.225}, {5, 0, 10, 0.45}, {-10, 10, 10, 0.35}, {-2, 2, 10, 0.28125}, {10, 0, 10, 2.25}};
  for (const auto& c : cases) {
    EXPECT_NEAR(SkillMeter::animateSeconds(c.change, c.current, c.maximum), c.seconds, 1e-12) << c.change;
  }
  auto meter = make<SkillMeter>("SkillMeter");
  auto done = count(engine.stage(), {"ANIM_DONE"});
  // This change lasts 0.45 s, so the report must fall between the checks at 400 and 500 ms. The
  // bar ends at 5 / 10 * 168 = 84.
  meter->animate(5, 0, 10);
  run(400);
  EXPECT_EQ(done->count, 0);
  run(100);
  EXPECT_EQ(done->count, 1);
  EXPECT_NEAR(meter->meter.width(), 84, 1e-9);

  meter->animateTime(1000);
  run(500);
  // Half of the 1000 ms has passed, and half of 168 is 84.
  EXPECT_NEAR(meter->meter.width(), 84, 1e-6);
  run(600);
  EXPECT_EQ(meter->meter.width(), 0);  // back to empty, and no report
  EXPECT_EQ(done->count, 1);
}

TEST_F(MetersTest, TheSwipeHintLoopsUntilHidden) {
  auto hint = make<HelpSwiper>("HelpSwiper");
  EXPECT_FALSE(hint->visible());
  EXPECT_FALSE(hint->mouseEnabled());
  hint->show();
  EXPECT_TRUE(hint->visible());
  run(340);
  EXPECT_EQ(hint->fingerGraphics.x(), 0);  // waiting
  // The clock now stands at 2020 ms, by which time the finger has jumped back and set out again;
  // it moves towards negative x.
  run(1680);
  EXPECT_GT(hint->fingerGraphics.x(), -140);  // the next swipe began from 0
  run(1500);
  EXPECT_LT(hint->fingerGraphics.x(), -100);
  hint->hide();
  // Hiding is given 320 ms before the clip must be invisible and the finger fully faded.
  run(320);
  EXPECT_FALSE(hint->visible());
  EXPECT_EQ(hint->fingerGraphics.alpha(), 0);
}

TEST_F(MetersTest, TheArrowPulsesUntilItLeavesTheStage) {
  auto arrow = make<ArrowPulsating>("ArrowPulsating");
  // Rest 0.5 s, grow in 0.3 s, shrink in 0.5 s, and again: the times it reaches each end.
  std::vector<double> grown, back;
  // Starting at 1, the resting scale, keeps the first rest from being recorded as a return.
  double previous = 1;
  for (double t = 0; t < 2800; t += kFrameMs) {
    run(kFrameMs);
    double s = arrow->scaleX();
    // Only the first frame at an end is recorded; comparing with the previous scale skips the
    // frames that stay there. The exact comparison relies on the animation landing on its end
    // value.
    if (s == ArrowPulsating::kGrownScale && previous != s) grown.push_back(t);
    if (s == 1 && previous != 1) back.push_back(t);
    previous = s;
  }
  ASSERT_EQ(grown.size(), 2u);
  // The second return is due near 2600 ms, close to the end of the loop, so only one is required.
  ASSERT_GE(back.size(), 1u);
  EXPECT_NEAR(grown[0], 800, 100);
  EXPECT_NEAR(back[0] - grown[0], 500, 50);
  // The rest of 500 and the growth of 300 make 800 ms between a return and the next peak.
  EXPECT_NEAR(grown[1] - back[0], 800, 100);
  auto kept = arrow->removeFromParent();
  double at = arrow->scaleX();
  run(2000);
  EXPECT_EQ(arrow->scaleX(), at);
}

TEST_F(MetersTest, AToastShowsItsKindAndAsksForRemovalOnce) {
  LangTool::load(
      R"(<translations><expr id="#deck_saved">DECK SAVED</expr><expr id="#tutorial">task DONE</expr></translations>)");
  struct Case {
    const char* text;
    const char* kind;
    const char* shown;
    bool check;
    bool points;
    double x;
  };
  // An x of -1 means that the label keeps its designed place. The first two rows also show
  // sentence case: task DONE becomes Task done.
  const Case cases[] = {{"#deck_saved", "", "Deck saved", false, false, -1},
                        {"#tutorial", "TUTORIAL", "Task done", true, false, 511},  // 9 characters
                        {"+5", "IP", "+5", false, true, Toast::kIpLabelX}};
  for (const auto& c : cases) {
    auto toast = make<Toast>("Toast");
    // Read before init, which may move the label.
    const double designedX = toast->textValue.x();
    EXPECT_EQ(toast->name(), "toast");
    EXPECT_FALSE(toast->mouseEnabled() || toast->mouseChildren());
    auto gone = count(engine.stage(), {"NULLIFY"});
    toast->init(c.text, c.kind);
    EXPECT_EQ(toast->textValue.text(), c.shown);
    EXPECT_EQ(toast->checkmarkIcon.visible(), c.check);
    EXPECT_EQ(toast->ipIcon.visible(), c.points);
    EXPECT_EQ(toast->textValue.x(), c.x < 0 ? designedX : c.x) << c.kind;
    EXPECT_EQ(toast->alpha(), 0);
    run(300);
    EXPECT_EQ(toast->alpha(), 1);
    // Stops at 2160 ms, 40 short of the expected 2200. The next step passes it by 40, which
    // brackets the event without needing its exact frame.
    run(2200 - 300 - 40);
    EXPECT_EQ(gone->count, 0);
    run(80);
    EXPECT_EQ(gone->count, 1);
    run(3000);
    // Three more seconds must bring no second request, even though the toast is still on the
    // stage.
    EXPECT_EQ(gone->count, 1);
    toast->removeFromParent();
  }
  LangTool::reset();
}

TEST_F(MetersTest, AnAvatarIconShowsAPictureAboveItsLockOrNothing) {
  FakeAssetLoader assets;
  BitmapLoader::setService(&assets);
  AvatarCollection::reset();
  PixelImage face;
  face.width = face.height = 4;
  // 4 by 4 pixels with 4 bytes each.
  face.rgba.assign(64, 255);
  assets.putImage("images/avatars/Avatar_3.png", face);
  AvatarCollection::loadAvatar("Avatar_3", [] {});
  while (assets.poll() > 0) {
  }
  ASSERT_TRUE(AvatarCollection::hasBitmap("Avatar_3"));

  auto icon = make<AvatarIcon>("AvatarIcon");
  EXPECT_FALSE(icon->lock.visible());
  icon->init("Avatar_3");
  ASSERT_TRUE(icon->picture());
  EXPECT_EQ(icon->picture()->x(), AvatarIcon::kPictureInset);
  icon->init("BLANK");
  EXPECT_FALSE(icon->picture());
  int pictures = 0;
  for (const auto& c : icon->children())
    pictures += dynamic_cast<Bitmap*>(c.get()) != nullptr && c->name().empty();
  EXPECT_EQ(pictures, 0);
  icon->init("LOCKED");
  icon->init("Avatar_3");
  EXPECT_TRUE(icon->lock.visible());  // init never hides the lock again
  // A higher child index is drawn later, so the picture covers the lock even though the lock stays
  // visible.
  EXPECT_GT(icon->getChildIndex(icon->picture()), icon->getChildIndex(&icon->lock));
  icon->init("Avatar_99");  // not cached: nothing, not a crash
  EXPECT_FALSE(icon->picture());
  // The loader is local to this test, so the static pointer to it must be cleared before it goes
  // out of scope.
  BitmapLoader::setService(nullptr);
  AvatarCollection::reset();
}

}  // namespace
}  // namespace rf
