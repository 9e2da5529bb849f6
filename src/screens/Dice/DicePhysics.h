#pragma once
// The throw of a tray: a ball flung in a random direction across a box, slowed by friction and
// by each wall it strikes, with the die following it. It runs on a fixed step of 25 ms (at most
// three steps a frame, the rest of a late frame is lost) and does no work at rest. Direction and
// speed come from the cosmetic random source: the face shown is decided before the throw.
#include <memory>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "screens/Dice/Ball.h"

namespace rf {

class DiceBattle;

class DicePhysics : public MovieClip {
 public:
  static constexpr int kMinX = -75;
  static constexpr int kMinY = -70;
  static constexpr int kMaxX = 195;
  static constexpr int kMaxY = 210;
  static constexpr double kFriction = 0.75;
  static constexpr double kBounceDecreaseRatio = 0.85;
  static constexpr unsigned kDiceDistanceX = 100;
  static constexpr unsigned kDiceDistanceY = 100;
  static constexpr double kStepMs = 25;
  static constexpr int kMaxStepsPerFrame = 3;
  static constexpr double kThrowRadius = 100;
  static constexpr int kMinSpeed = 60;
  static constexpr int kSpeedRange = 40;  // speeds 60 to 99
  static constexpr double kDefaultX = 70;
  static constexpr double kDefaultY = 70;
  static constexpr double kRestSpeed = 1;

  DicePhysics();
  ~DicePhysics() override;

  int _minX = kMinX, _minY = kMinY, _maxX = kMaxX, _maxY = kMaxY;
  double _friction = kFriction;
  double bounceDecreaseRatio = kBounceDecreaseRatio;
  unsigned diceDistanceX = kDiceDistanceX;
  unsigned diceDistanceY = kDiceDistanceY;
  Ball ball;
  DiceBattle* target = nullptr;
  std::vector<std::shared_ptr<DisplayObject>> sparkAnimations;
  double _t = -1;  // clock time of the last frame (ms), -1 when idle
  double dt = 0;   // time not yet turned into steps

  void init(DiceBattle& die);
  void setDefaultPosition();
  void roll(int face);
  void enable();   // starts the step clock
  void disable();  // comes to rest: sparks removed, clock idle, the die shows its face
  bool isMoving() const { return _t >= 0; }

  // One displayed frame at clock time `nowMs`: turns the time since the last one into steps.
  void frame(double nowMs);
  // Moves the ball `steps` steps (1 to 3): one wall test on the position before the move.
  void moveBall(int steps);

 private:
  void tick();
  void placeDie();
  void addSpark();
};

}  // namespace rf
