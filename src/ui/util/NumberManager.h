#pragma once
// Writes shown numbers with thousands separators.
#include <string>

namespace rf {

class NumberManager {
 public:
  // The shortest decimal text of the value; above 9999 a "," follows every digit that is
  // followed by a positive multiple of three digits and then a non-digit or the end.
  static std::string applyDecimals(double value);
};

}  // namespace rf
