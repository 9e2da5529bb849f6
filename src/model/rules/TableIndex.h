#pragma once
// Reading a rule table by a level, tier or count: an index outside the table takes the
// nearest entry, so no rule ever reads past the end.
#include <cmath>
#include <cstddef>
#include <vector>

namespace rf {

inline std::size_t tableIndex(double index, std::size_t size) {
  if (size == 0 || !(index > 0)) return 0;  // NaN and negatives take the first entry
  const double last = static_cast<double>(size - 1);
  return static_cast<std::size_t>(index >= last ? last : std::floor(index));
}

template <class T>
const T& tableAt(const std::vector<T>& table, double index) {
  return table[tableIndex(index, table.size())];
}

}  // namespace rf
