/*
 * Maps linear progress to eased progress with sine and fifth-power curves, clamping input outside
 * 0..1 to the end values.
 */
#include "engine/time/Ease.h"

#include <cmath>
#include <numbers>

namespace rf {

namespace {
double quint(double t) { return t * t * t * t * t; }  // the "strong" curve
}  // namespace

double ease(Ease curve, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr double halfPi = std::numbers::pi / 2;
  switch (curve) {
    case Ease::Linear:
      return t;
    case Ease::SineIn:
      return 1 - std::cos(t * halfPi);
    case Ease::SineOut:
      return std::sin(t * halfPi);
    case Ease::SineInOut:
      return -0.5 * (std::cos(std::numbers::pi * t) - 1);
    case Ease::StrongIn:
      return quint(t);
    case Ease::StrongOut:
      return 1 - quint(1 - t);
    case Ease::StrongInOut:
      // Two half-size curves meet at 0.5, as 16 * 0.5^5 = 0.5. At 0.25 the result is 0.015625, at
      // 0.75 it is 0.984375.
      return t < 0.5 ? 16 * quint(t) : 1 - 16 * quint(1 - t);
  }
  return t;
}

}  // namespace rf
