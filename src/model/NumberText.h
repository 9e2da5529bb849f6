#pragma once
// The text form of a number as the game writes it: whole numbers without a point, other reals
// in the shortest form that reads back the same.
#include <string>

namespace rf {

std::string numberText(double x);

}  // namespace rf
