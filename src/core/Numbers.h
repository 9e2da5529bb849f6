#pragma once
// The game's number rules: one rounding and one conversion each to 32-bit whole numbers.
#include <cmath>
#include <cstdint>

namespace rf {

// Round to nearest, halves up: floor(x + 0.5). Used everywhere in the model, rules and views.
inline double roundHalfUp(double x) { return std::floor(x + 0.5); }

// Store into an unsigned 32-bit field: the fraction is dropped, NaN and infinities give 0,
// and the rest wraps modulo 2^32.
inline std::uint32_t toU32(double x) {
  if (!std::isfinite(x)) return 0;
  double t = std::fmod(std::trunc(x), 4294967296.0);
  if (t < 0) t += 4294967296.0;
  return static_cast<std::uint32_t>(t);
}

// Store into a signed 32-bit field: as toU32, read back as two's complement.
inline std::int32_t toS32(double x) { return static_cast<std::int32_t>(toU32(x)); }

inline double nan() { return std::nan(""); }

}  // namespace rf
