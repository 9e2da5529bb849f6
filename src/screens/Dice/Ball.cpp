/*
 * Turns a throw's angle and speed into velocity; 90 degrees at speed 10 gives about (0, 10).
 */
#include "screens/Dice/Ball.h"

#include <cmath>
#include <numbers>

namespace rf {

void Ball::init(double r, double directionDegrees, double newSpeed) {
  radius = r;
  rotation = directionDegrees;
  radians = directionDegrees * std::numbers::pi / 180.0;
  speed = newSpeed;
  velocityX = std::cos(radians) * speed;
  velocityY = std::sin(radians) * speed;
}

}  // namespace rf
