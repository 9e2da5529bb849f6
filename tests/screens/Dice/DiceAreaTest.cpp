// The dice tray: the die lands on the face it is handed whatever the throw, the throw's
// cosmetics never touch the rules' random source, and the step clock, walls, tumble and
// brightness behave as players see them.
#include <gtest/gtest.h>

#include <cmath>

#include "DiceFixture.h"
#include "core/Random.h"
#include "screens/Dice/DiceEvents.h"

namespace rf {
namespace {

// Throws the die with scripted or seeded cosmetic numbers and checks the result, the path, the
// sounds and the picture. A throw starts with roll on the tray, which is handed the face; the
// physics moves the ball in 25 ms steps and the die follows it while tumbling. At rest the physics
// dispatches Complete, and after a delay the tray dispatches Rolled. Some tests run whole display
// frames through this chain, while others call moveBall, frame or animate directly to pin down a
// single stage of it.
struct DiceTray : DiceFixture {
  // Runs display frames until the tray says "ROLLED" (or a bound passes); the time it took.
  double rollUntilRolled(DiceArea& area, int face, const std::shared_ptr<Counter>& rolled) {
    const double start = clock.nowMs();
    area.roll(face);
    // Six hundred frames are about ten seconds, so a throw that does not report ends in a failed
    // count and not in a hang.
    for (int i = 0; i < 600 && rolled->count == 0; ++i) frames(1);
    return clock.nowMs() - start;
  }
};

TEST_F(DiceTray, LandsOnTheHandedFaceWhateverThePathAndNeverDrawsFromTheRules) {
  // Directions and speeds across the range: straight into each wall, diagonals, slow and fast.
  const std::vector<std::vector<double>> throws = {
      {0.0, 0.0}, {0.25, 0.999}, {0.5, 0.5}, {0.75, 0.999}, {0.125, 0.2}, {0.625, 0.9}, {0.9, 0.0}};
  for (int face = 1; face <= 6; ++face) {
    for (const auto& t : throws) {
      auto area = tray();
      auto rolled = count(*area, {diceEvents::Rolled});
      cosmetic.set(t);
      // The rules source runs on through all 42 throws, so its count is compared with the one
      // taken here. The cosmetic count starts anew with each set, which is why exactly 2 is
      // expected every time.
      const std::size_t rulesBefore = rules.drawn();
      rollUntilRolled(*area, face, rolled);
      ASSERT_EQ(rolled->count, 1) << "face " << face;
      EXPECT_EQ(area->diceResult, face);
      EXPECT_EQ(area->die().endValue, face);
      EXPECT_FALSE(area->die().isAnimating);
      EXPECT_EQ(faceShown(area->die()), faceColour(face)) << "face " << face << " dir " << t[0];
      EXPECT_EQ(cosmetic.drawn(), 2u) << "one draw for the direction, one for the speed";
      EXPECT_EQ(rules.drawn(), rulesBefore);
      frames(60);
      EXPECT_EQ(rolled->count, 1) << "one throw, one ROLLED";
      engine.stage().removeChild(area.get());
    }
  }
}

TEST_F(DiceTray, ComesToRestWithinSixteenStepsAndReportsThreeTenthsOfASecondLater) {
  SeededRandom seeded(7);
  // A seeded source takes the place of the scripted one and gives forty varied throws that are the
  // same on every run.
  ModelServices::setCosmetic(&seeded);
  for (int i = 0; i < 40; ++i) {
    auto area = tray();
    auto rolled = count(*area, {diceEvents::Rolled});
    double restAt = -1;
    area->physics().on(diceEvents::Complete, this, "rest", [&](Event&) { restAt = clock.nowMs(); });
    const double start = clock.nowMs();
    area->roll(3);
    for (int f = 0; f < 120 && rolled->count == 0; ++f) frames(1);
    ASSERT_GE(restAt, 0);
    // Sixteen 25 ms steps, plus the frame that carries the last step over.
    EXPECT_LE(restAt - start, 16 * DicePhysics::kStepMs + kFrameMs + 1e-6);
    EXPECT_EQ(rolled->count, 1);
    // kRolledDelay is in seconds and the clock in milliseconds; one frame of slack is allowed
    // because time moves on here only frame by frame.
    EXPECT_NEAR(clock.nowMs() - restAt, DiceArea::kRolledDelay * 1000, kFrameMs);
    EXPECT_FALSE(area->physics().isMoving());
    EXPECT_TRUE(area->physics().sparkAnimations.empty());
    EXPECT_EQ(area->physics().numChildren(), 0) << "sparks are removed at rest";
    // The handler holds a reference to restAt, which ends with this pass of the loop, so it is
    // taken off while the variable still exists.
    area->physics().off(diceEvents::Complete, this, "rest");
    engine.stage().removeChild(area.get());
  }
}

TEST_F(DiceTray, WallsTurnTheBallOnlyWhenItMovesOutwardsAndSparkOnAllButTheLeft) {
  const struct {
    const char* wall;
    double x, y, vx, vy;
    double vxAfterTurn, vyAfterTurn;  // before friction
    int bounces, sparks;
  } rows[] = {
      {"left", 20, 70, -10, 0, 8.5, 0, 1, 0},
      {"left, moving away", 20, 70, 10, 0, 10, 0, 0, 0},
      {"right", 100, 70, 10, 0, -8.5, 0, 1, 1},
      {"top", 70, 25, 0, -10, 0, 8.5, 1, 1},
      {"bottom", 70, 115, 0, 10, 0, -8.5, 1, 1},
      {"bottom, moving away", 70, 115, 0, -10, 0, -10, 0, 0},
      {"corner right and top", 100, 25, 10, -10, -8.5, 8.5, 2, 2},
      {"corner left and bottom", 20, 115, -10, 10, 8.5, -8.5, 2, 1},
      {"free", 70, 70, 10, 10, 10, 10, 0, 0},
  };
  for (const auto& r : rows) {
    auto area = tray();
    auto bounces = count(area->physics(), {diceEvents::Bounce});
    auto& p = area->physics();
    p.ball.init(DicePhysics::kThrowRadius, 0, 0);
    p.ball.x = r.x;
    p.ball.y = r.y;
    p.ball.velocityX = r.vx;
    p.ball.velocityY = r.vy;
    p.moveBall(2);
    const double f = DicePhysics::kFriction * DicePhysics::kFriction;
    EXPECT_DOUBLE_EQ(p.ball.velocityX, r.vxAfterTurn * f) << r.wall;
    EXPECT_DOUBLE_EQ(p.ball.velocityY, r.vyAfterTurn * f) << r.wall;
    // Each of the two steps first applies the friction of 0.75 and then moves the ball. In the
    // first row -10 turns into 8.5, the steps add 6.375 and 4.78125, and x ends at 31.15625.
    EXPECT_DOUBLE_EQ(p.ball.x, r.x + r.vxAfterTurn * 0.75 + r.vxAfterTurn * f) << r.wall;
    EXPECT_EQ(bounces->count, r.bounces) << r.wall;
    EXPECT_EQ(static_cast<int>(p.sparkAnimations.size()), r.sparks) << r.wall;
    // The die keeps a fixed offset of 100 from the ball on both axes: a ball at 70 puts it at -30,
    // its place after set-up.
    EXPECT_DOUBLE_EQ(area->die().x(), p.ball.x - 100) << r.wall;
    EXPECT_DOUBLE_EQ(area->die().y(), p.ball.y - 100) << r.wall;
    engine.stage().removeChild(area.get());
  }
}

TEST_F(DiceTray, StepsOnAFixedClockOfAtMostThreeStepsAFrame) {
  auto area = tray();
  cosmetic.set({0.0, 0.999});  // straight to the right at speed 99
  area->roll(2);
  auto& p = area->physics();
  auto& ball = p.ball;
  // The test goes on from the physics' own time and calls frame itself, so the gaps between frames
  // are exactly those in the table.
  double t = p._t;
  const struct {
    double ms;
    double speedFactor;  // velocity against the throw's, after the frame
  } frameRows[] = {
      {10, 1},                                 // no step yet
      {10, 1},                                 // 20 ms: still none
      {10, 0.75},                              // 30 ms: one step, 5 ms carried
      {200, -0.85 * 0.75 * 0.75 * 0.75 * 0.75},  // late: three steps only (after the wall turned it)
      {19, -0.85 * 0.75 * 0.75 * 0.75 * 0.75},   // 5 ms carried + 19: the dropped time is not owed
  };
  for (const auto& r : frameRows) {
    t += r.ms;
    // The 200 ms frame finds 205 ms waiting, enough for eight steps, but runs three and keeps 5
    // ms. The next 19 make 24, one short of a step, so the velocity stays at about -26.6.
    p.frame(t);
    EXPECT_NEAR(ball.velocityX, 99 * r.speedFactor, 1e-9) << r.ms;
  }
}

TEST_F(DiceTray, TumbleLoopsOnItsOwnClockAndIsCutAtTheArtsDensity) {
  auto die = std::make_shared<DiceBattle>();
  engine.stage().addChild(die);
  auto sounds = count(*die, {diceEvents::SoundDice});
  die->animate(6);
  EXPECT_EQ(sounds->count, 1);
  EXPECT_TRUE(die->isAnimating);
  EXPECT_FALSE(die->face) << "no face while tumbling";
  EXPECT_EQ(die->tumbleFrame(), 1);
  frames(3);  // 50 ms: two whole 23 ms frames
  // Of the 50 ms, 46 are used up and 4 carried over, which takes the loop from frame 1 to frame 3.
  EXPECT_EQ(die->tumbleFrame(), 3);
  ASSERT_TRUE(die->animation);
  // 374 pixels at two a unit are 187 units. The pixel read next has a green of 3 * 50 = 150, so a
  // cut one cell off would show.
  EXPECT_DOUBLE_EQ(die->animation->image()->unitWidth(), 187);
  EXPECT_EQ(die->animation->image()->pixel(10, 10), cellColour(3));
  EXPECT_DOUBLE_EQ(die->animation->x(), -20);
  frames(4);  // 117 ms: five frames, round to the first again
  EXPECT_EQ(die->tumbleFrame(), 1);
  die->resetDiceAnim();
  EXPECT_EQ(die->tumbleFrame(), 1);
  frames(2);
  EXPECT_EQ(die->tumbleFrame(), 2);
  die->stopAnim();
  EXPECT_FALSE(die->animation);
  EXPECT_EQ(faceShown(*die), faceColour(6));
  EXPECT_EQ(sounds->count, 1) << "only the start of a tumble sounds";
}

TEST_F(DiceTray, AThrowSoundsThreeTimesAndABounceRestartsTheTumble) {
  auto area = tray();
  auto sounds = count(*area, {diceEvents::SoundDice});
  auto bounces = count(area->physics(), {diceEvents::Bounce});
  cosmetic.set({0.0, 0.999});  // straight at the right wall
  area->roll(4);
  EXPECT_EQ(sounds->count, 3) << "tray, physics and die";
  // Kept only to be compared by address: a bounce puts a new animation object in place, and does
  // so without another sound.
  auto* firstTumble = area->die().animation.get();
  for (int i = 0; i < 20 && bounces->count == 0; ++i) frames(1);
  ASSERT_EQ(bounces->count, 1);
  EXPECT_NE(area->die().animation.get(), firstTumble) << "a fresh tumble at the wall";
  EXPECT_EQ(area->die().tumbleFrame(), 1);
  EXPECT_EQ(sounds->count, 3);
  EXPECT_EQ(area->physics().sparkAnimations.size(), 1u);
}

TEST_F(DiceTray, BrightnessFollowsTheTurnAndShowsAfterATumble) {
  auto area = tray();
  auto& die = area->die();
  const Rgba bright = faceColour(die.endValue);
  const auto half = [](std::uint8_t v) { return static_cast<std::uint8_t>(v / 2); };
  // Dimming halves the three colours and leaves alpha at 255. Face 5 is {200, 200, 100}, so {100,
  // 100, 50} is expected after the throw below.
  const Rgba dim{half(bright.r), half(bright.g), half(bright.b), 255};
  EXPECT_EQ(faceShown(die), bright);
  area->disable();
  EXPECT_EQ(faceShown(die), dim);
  EXPECT_TRUE(area->mouseEnabled()) << "disable leaves taps to the battle screen";
  area->enable();
  EXPECT_EQ(faceShown(die), bright);

  auto rolled = count(*area, {diceEvents::Rolled});
  area->roll(5);
  EXPECT_FALSE(area->mouseEnabled());
  area->disable();
  EXPECT_FALSE(faceShown(die)) << "brightness waits for the tumble to end";
  for (int i = 0; i < 60 && rolled->count == 0; ++i) frames(1);
  EXPECT_EQ(faceShown(die), (Rgba{100, 100, 50, 255}));
  EXPECT_FALSE(area->mouseEnabled()) << "taps return only with enable";
  area->enable();
  EXPECT_TRUE(area->mouseEnabled());
  EXPECT_EQ(faceShown(die), faceColour(5));
}

TEST_F(DiceTray, SetUpPlacesTheDieAndFreesItsFaceOffTheDisplay) {
  auto area = tray();
  EXPECT_DOUBLE_EQ(area->die().scaleX(), DiceArea::kDieScale);
  EXPECT_DOUBLE_EQ(area->die().x(), -30);
  EXPECT_DOUBLE_EQ(area->die().y(), -30);
  EXPECT_DOUBLE_EQ(area->physics().ball.x, 70);
  EXPECT_TRUE(area->die().face);
  engine.stage().removeChild(area.get());
  // Leaving the display drops the face picture, and coming back brings it up again without a new
  // roll.
  EXPECT_FALSE(area->die().face);
  engine.stage().addChild(area);
  EXPECT_TRUE(area->die().face);
  // A face the die has no picture for is drawn at random, from the cosmetic source.
  cosmetic.set({0.5, 0.0, 0.0});
  // The first number, 0.5, picks face 4 in place of the 9; the two zeros are left for the
  // direction and speed of the throw.
  area->roll(9);
  EXPECT_EQ(area->diceResult, 4);
  EXPECT_EQ(area->die().endValue, 4);
}

}  // namespace
}  // namespace rf
