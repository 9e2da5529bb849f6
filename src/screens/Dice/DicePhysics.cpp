/*
 * Turns clock time into fixed steps of a bouncing ball and carries the die along at a fixed
 * offset. init() has to hand over the die first; roll() then picks direction and speed, starts the
 * die's tumble and enables the clock, and tick() feeds frame(), which passes whole steps to
 * moveBall(). Once the ball is slow enough on both axes, moveBall() sends COMPLETE and calls
 * disable(), which also makes the die show its face.
 */
#include "screens/Dice/DicePhysics.h"

#include <algorithm>
#include <cmath>

#include "engine/clips/ClipLibrary.h"
#include "engine/time/Scheduler.h"
#include "model/ModelServices.h"
#include "screens/Dice/DiceBattle.h"
#include "screens/Dice/DiceEvents.h"

namespace rf {
namespace {

constexpr int kDirections = 360;
constexpr const char* kSparkSymbol = "Spark";

double now() { return Scheduler::current() ? Scheduler::current()->now() : 0; }

}  // namespace

DicePhysics::DicePhysics() {
  stop();
  setMouseEnabled(false);
  setMouseChildren(false);
}

DicePhysics::~DicePhysics() {
  if (auto* s = Scheduler::current()) s->offFrame(this, &DicePhysics::tick);
}

void DicePhysics::init(DiceBattle& die) {
  // The die is held by plain pointer and not owned; it is set before setDefaultPosition(), which
  // moves it through placeDie().
  target = &die;
  ball = Ball{};
  setDefaultPosition();
  for (auto& spark : sparkAnimations) removeChild(spark.get());
  sparkAnimations.clear();
}

void DicePhysics::setDefaultPosition() {
  ball.x = kDefaultX;
  ball.y = kDefaultY;
  placeDie();
}

void DicePhysics::roll(int face) {
  dt = 0;
  dispatch(diceEvents::SoundDice, true);
  auto& cosmetic = ModelServices::cosmetic();
  const int direction = cosmetic.pick(kDirections);
  const int speed = kMinSpeed + cosmetic.pick(kSpeedRange);
  ball.init(kThrowRadius, direction, speed);
  if (target) target->animate(face);
  enable();
}

void DicePhysics::enable() {
  _t = now();
  if (auto* s = Scheduler::current()) {
    s->offFrame(this, &DicePhysics::tick);
    s->onFrame(this, &DicePhysics::tick);
  }
}

void DicePhysics::tick() { frame(now()); }

void DicePhysics::frame(double nowMs) {
  if (_t < 0) return;
  dt += nowMs - _t;
  _t = nowMs;
  const int steps = std::min(static_cast<int>(std::floor(dt / kStepMs)), kMaxStepsPerFrame);
  if (steps <= 0) return;
  // The remainder is taken from the whole time, not from the steps run: 130 ms hold 5 steps, 3 are
  // run, and 5 ms carry over.
  dt = std::fmod(dt, kStepMs);
  moveBall(steps);
}

void DicePhysics::moveBall(int steps) {
  // Each wall turns the ball only while it moves outwards, so it never sticks in a wall.
  const bool left = ball.x - ball.radius < _minX && ball.velocityX < 0;
  const bool right = ball.x + ball.radius > _maxX && ball.velocityX > 0;
  const bool top = ball.y - ball.radius < _minY && ball.velocityY < 0;
  const bool bottom = ball.y + ball.radius > _maxY && ball.velocityY > 0;
  if (left || right) {
    ball.velocityX = -ball.velocityX * bounceDecreaseRatio;
    dispatch(diceEvents::Bounce, true);
    if (right) addSpark();
  }
  if (top || bottom) {
    ball.velocityY = -ball.velocityY * bounceDecreaseRatio;
    dispatch(diceEvents::Bounce, true);
    addSpark();
  }
  for (int i = 0; i < steps; ++i) {
    // Friction acts before the move, so a velocity of 80 carries the ball 60 in the first step and
    // 45 in the second.
    ball.velocityX *= _friction;
    ball.velocityY *= _friction;
    ball.x += ball.velocityX;
    ball.y += ball.velocityY;
  }
  placeDie();
  if (std::abs(ball.velocityX) < kRestSpeed && std::abs(ball.velocityY) < kRestSpeed) {
    // COMPLETE is sent before disable(), while isMoving() is still true and the die still tumbles.
    dispatch(diceEvents::Complete, true);
    disable();
  }
}

void DicePhysics::disable() {
  for (auto& spark : sparkAnimations) removeChild(spark.get());
  sparkAnimations.clear();
  if (auto* s = Scheduler::current()) s->offFrame(this, &DicePhysics::tick);
  _t = -1;
  dt = 0;
  if (target) target->stopAnim();
}

void DicePhysics::placeDie() {
  if (!target) return;
  target->setPosition(ball.x - diceDistanceX, ball.y - diceDistanceY);
}

void DicePhysics::addSpark() {
  auto spark = ClipLibrary::current()->make(kSparkSymbol);
  spark->setPosition(ball.x, ball.y);
  spark->setMouseEnabled(false);
  addChild(spark);
  // The pointer is moved away after addChild() has used it; the list lets disable() find the
  // sparks again.
  sparkAnimations.push_back(std::move(spark));
}

}  // namespace rf
