#pragma once
// The body a thrown die follows: a point with a radius and a velocity in units per physics
// step. It is never drawn; the die is placed from its position.
namespace rf {

struct Ball {
  static constexpr double kDefaultRadius = 105;

  // Sets the radius and the velocity (cos, sin of the direction in degrees) x speed.
  void init(double r, double directionDegrees, double newSpeed);

  double x = 0;
  double y = 0;
  double velocityX = 0;
  double velocityY = 0;
  double speed = 0;
  double radius = kDefaultRadius;
  double rotation = 0;  // the throw's direction in degrees
  double radians = 0;
};

}  // namespace rf
