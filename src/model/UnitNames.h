#pragma once
// The six pools of viking first names, one per tribe and gender, and the draw from them.
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class UnitCard;

class UnitNames {
 public:
  static std::string getName(const UnitCard& unit);
  // genderLetter "M" or "F"; an unknown tribe has an empty pool.
  static const std::vector<std::string>& pool(std::string_view genderLetter, std::string_view tribe);
};

}  // namespace rf
