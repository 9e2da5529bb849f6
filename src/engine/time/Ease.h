#pragma once
// Easing curves: progress 0..1 in, eased progress out (exactly 0 at 0 and 1 at 1).
namespace rf {

enum class Ease { Linear, SineIn, SineOut, SineInOut, StrongIn, StrongOut, StrongInOut };

double ease(Ease curve, double t);

}  // namespace rf
