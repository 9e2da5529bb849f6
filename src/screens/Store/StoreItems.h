#pragma once
// The store's five slots of one kind: pack n fills slot n - 1; slots no product reported for
// keep what they showed.
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "screens/Store/StoreRecord.h"

namespace rf {

class StoreItems : public MovieClip {
 public:
  static constexpr int kSlots = 5;
  void init(const std::vector<StoreRecord>& list, std::string_view kind);
};

}  // namespace rf
