#pragma once
// List helpers: removing repeated entries (after a sort by text form) and shuffling in place.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/Value.h"
#include "model/ModelServices.h"

namespace rf {

class ArrayTool {
 public:
  // Sorts by the entries' text forms (character codes), then drops an entry identical to the
  // one before it: same kind and same value, so the number 1 and the text "1" both stay.
  static void removeDuplicates(ValueList& list);
  static void removeDuplicates(std::vector<std::string>& list);
  static std::string textOf(const Value& v);

  // Sorts with a coin for a comparison; a merge sort, so it ends and stays within the list
  // whatever the coin says.
  template <class T>
  static std::vector<T>& randomize(std::vector<T>& list, RandomSource& coin = ModelServices::cosmetic()) {
    std::vector<T> scratch(list.size());
    for (std::size_t width = 1; width < list.size(); width *= 2) {
      for (std::size_t lo = 0; lo < list.size(); lo += 2 * width) {
        const std::size_t mid = std::min(lo + width, list.size());
        const std::size_t hi = std::min(lo + 2 * width, list.size());
        std::size_t a = lo, b = mid, out = lo;
        while (a < mid && b < hi) {
          const bool secondFirst = coin.next() > 0.5;  // the first element goes after the second
          scratch[out++] = secondFirst ? list[b++] : list[a++];
        }
        while (a < mid) scratch[out++] = list[a++];
        while (b < hi) scratch[out++] = list[b++];
      }
      list.swap(scratch);
    }
    return list;
  }
};

}  // namespace rf
