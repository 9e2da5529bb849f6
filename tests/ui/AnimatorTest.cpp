/*
 * Steps an Animator through display frames on the fixture's clock and checks which clip it shows,
 * how fast the clip advances and which events it sends. init picks the clip for a type, run lets
 * frames pass, and targetAnimation is empty again once the effect has ended. Event counters are
 * attached before the time they are meant to observe, on the stage or on the clip itself.
 */
#include "KitFixture.h"
#include "ui/Animations/Animator.h"

namespace rf {
namespace {

struct AnimatorTest : KitFixture {
  std::shared_ptr<Animator> animator = make<Animator>("Animator");
  // The machine was away for `ms` between two display frames.
  void slowFrame(double ms) {
    // The clock jumps with no frame shown, then one ordinary frame follows. The animator therefore
    // sees a gap of ms plus kFrameMs, which is why some callers subtract kFrameMs from the time
    // they want.
    clock.advance(ms);
    engine.resume();
    run(kFrameMs);
  }
};

TEST_F(AnimatorTest, EveryEffectSteppsAtItsOwnRate) {
  struct Case {
    const char* type;
    std::uint32_t msPerFrame;
  };
  const Case cases[] = {{"DAMAGE", 56},
                        {"DAMAGE_BERSERKER", 63},
                        {"HEAL", 50},
                        {"SWAP", 45},
                        {"CHIEFTAIN", 56},
                        {"DEATH", 50},
                        {"LEVEL", 63},
                        {"UPGRADE", 111},
                        {"UPGRADE_DEF", 111},
                        {"ANIM_PROFESSION", 83},
                        {"ANIM_BERSERKER_FRONT", 83},
                        {"ANIM_SHAMAN_FRONT", 83},
                        {"ANIM_CHIEFTAIN_FRONT", 83},
                        {"ANIM_ROGUE_FRONT", 83}};
  for (const auto& c : cases) {
    animator->init(c.type);
    ASSERT_TRUE(animator->targetAnimation) << c.type;
    // Despite its name, fps holds the milliseconds each clip frame lasts.
    EXPECT_EQ(animator->fps, c.msPerFrame) << c.type;
    EXPECT_EQ(animator->numFrames, static_cast<std::uint32_t>(animator->targetAnimation->totalFrames()));
    EXPECT_EQ(animator->targetAnimation->currentFrame(), 1);
    EXPECT_EQ(animator->numChildren(), 1) << c.type;  // one clip at a time
  }
  EXPECT_TRUE(engine.clips().make("Boost") &&
              dynamic_cast<MovieClip&>(*engine.clips().make("Boost")).getChildByName("ikNode_1"));
}

TEST_F(AnimatorTest, FramesFollowClockTimeAndKeepTheRemainder) {
  animator->init("HEAL");  // 50 ms a frame
  auto& clip = *animator->targetAnimation;
  run(kFrameMs * 3);  // 50 ms: the first step lands on frame 1 again
  EXPECT_EQ(clip.currentFrame(), 1);
  run(kFrameMs * 3);
  EXPECT_EQ(clip.currentFrame(), 2);
  EXPECT_NEAR(animator->dt, 0, 1e-6);
  // 200 ms are four steps of 50 taken in a single display frame, so the clip goes from frame 2 to
  // frame 6.
  slowFrame(200 - kFrameMs);  // one frame 200 ms after the last
  EXPECT_EQ(clip.currentFrame(), 6);
  EXPECT_NEAR(animator->dt, 0, 1e-6);
  // 70 ms give one step of 50, and the other 20 stay in dt and count towards the next step.
  // Dropping them would make effects run slow on uneven frames.
  slowFrame(70 - kFrameMs);
  EXPECT_EQ(clip.currentFrame(), 7);
  EXPECT_NEAR(animator->dt, 20, 1e-6);
}

TEST_F(AnimatorTest, HitsTurnHalfRoundOnThePlayersCards) {
  struct Case {
    const char* type;
    bool rotate;
    double scale;
  };
  // A scale of -1 on both axes is a half turn. Hits are turned unless rotate is true, while
  // healing stays upright.
  const Case cases[] = {
      {"DAMAGE", false, -1}, {"DAMAGE", true, 1}, {"DAMAGE_BERSERKER", false, -1}, {"HEAL", false, 1}};
  for (const auto& c : cases) {
    animator->init(c.type, c.rotate);
    auto& clip = *animator->targetAnimation;
    EXPECT_EQ(clip.scaleX(), c.scale) << c.type << c.rotate;
    EXPECT_EQ(clip.scaleY(), c.scale);
    // The first letter tells hits from healing only within this table; DEATH begins with D as
    // well. Hits are also shifted by kHitX and kHitY, whichever way they are turned.
    bool hit = c.type[0] == 'D';
    EXPECT_EQ(clip.x(), hit ? Animator::kHitX : 0);
    EXPECT_EQ(clip.y(), hit ? Animator::kHitY : 0);
  }
}

TEST_F(AnimatorTest, ALevelUpFadesFromItsNinthFrameAndReportsOnce) {
  auto done = count(engine.stage(), {"ANIMATION_LEVEL_COMPLETE"});
  animator->init("LEVEL");  // 63 ms a frame, 12 frames
  // A copy of the pointer, so that the clip can still be examined whatever the animator does with
  // its own.
  auto clip = animator->targetAnimation;
  // The first step lands on frame 1, so nine steps of 63 ms show frame 9. The extra 17 ms make
  // sure that a display frame falls after the ninth step.
  run(63 * 9 + 17);  // the first display frame 9 periods on
  EXPECT_EQ(clip->currentFrame(), 9);
  EXPECT_TRUE(engine.tweens().isTweening(*clip));
  run(500);
  EXPECT_EQ(clip->currentFrame(), 12);  // holds its last frame while it fades
  EXPECT_TRUE(animator->targetAnimation);
  // About 500 ms into the fade the clip is still there; after some 1020 ms it must be gone and the
  // event sent once.
  run(520);
  EXPECT_FALSE(animator->targetAnimation);
  EXPECT_EQ(animator->numChildren(), 0);
  EXPECT_EQ(done->count, 1);
}

TEST_F(AnimatorTest, ACueOnASkippedFrameStillRunsOnce) {
  struct Case {
    const char* type;
    const char* cue;
    double before;
    double away;
  };
  // Death cues on frame 11 (50 ms frames), the profession fronts on frame 10 (83 ms frames).
  const Case cases[] = {{"DEATH", "DEATH_COMPLETE", 450, 200},
                        {"ANIM_ROGUE_FRONT", "FADE_OUT", 700, 400},
                        {"LEVEL", "FADE_OUT", 450, 900}};
  for (const auto& c : cases) {
    animator->init(c.type);
    auto clip = animator->targetAnimation;
    auto cues = count(*clip, {c.cue});
    run(c.before);
    EXPECT_EQ(cues->count, 0) << c.type;
    slowFrame(c.away);
    EXPECT_EQ(cues->count, 1) << c.type;
    // Long enough for the effect to finish, which shows that the cue is not sent again on the way
    // to the end.
    run(3000);
    EXPECT_EQ(cues->count, 1) << c.type;
    EXPECT_FALSE(animator->targetAnimation) << c.type << " ended";
  }
}

TEST_F(AnimatorTest, EffectsThatEndOnTheirLastFrameAreRemoved) {
  auto deaths = count(engine.stage(), {"DEATH_COMPLETE"});
  animator->init("DEATH");
  run(50 * 13 + 20);
  EXPECT_EQ(deaths->count, 1);  // bubbled from the clip
  EXPECT_FALSE(animator->targetAnimation);
  EXPECT_EQ(animator->numChildren(), 0);
}

TEST_F(AnimatorTest, AnUpgradeReplacesTheUpgradeStillPlaying) {
  animator->init("UPGRADE");
  run(200);
  auto first = animator->targetAnimation;
  animator->init("UPGRADE");
  // The first clip is kept in a variable so that it can be seen to have left the display list, not
  // merely to lie hidden under the new one.
  EXPECT_NE(animator->targetAnimation, first);
  EXPECT_EQ(animator->numChildren(), 1);
  EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(AnimatorTest, KillingAnIdleAnimatorReportsOnlyForALevelUp) {
  auto done = count(engine.stage(), {"ANIMATION_LEVEL_COMPLETE"});
  // The type is set directly, without init, so there is no clip to remove. A level-up still
  // reports completion, so whoever waits for that event gets it even when nothing was playing.
  animator->type = "HEAL";
  animator->killAnimation();
  EXPECT_EQ(done->count, 0);
  animator->type = "LEVEL";
  animator->killAnimation();
  EXPECT_EQ(done->count, 1);
}

TEST_F(AnimatorTest, AnUnknownTypeShowsNothing) {
  animator->init("FIREWORKS");
  EXPECT_FALSE(animator->targetAnimation);
  EXPECT_EQ(animator->numChildren(), 0);
  // Frames must also pass without trouble while there is no clip to advance.
  run(1000);
}

TEST_F(AnimatorTest, TheSparkStaysOnItsFirstFrame) {
  auto spark = make<Spark>("Spark");
  run(1000);
  EXPECT_EQ(spark->currentFrame(), 1);
  // Without this, a clip of a single frame would pass the check above without having been stopped.
  EXPECT_GT(spark->totalFrames(), 1);
}

}  // namespace
}  // namespace rf
