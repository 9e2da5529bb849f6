#pragma once
// The strip of the slot reel: slot pictures named "slot0", "slot1" … stacked one item high. The
// retake strip holds one success slot and the rest fail slots.
#include <cstdint>

#include "engine/clips/MovieClip.h"

namespace rf {

class ReelChallenge : public MovieClip {
 public:
  static constexpr const char* kSuccess = "SLOT_success";
  static constexpr const char* kFail = "SLOT_fail";
  static constexpr double kSlotX = -2;

  ReelChallenge();

  std::uint32_t maxSlots = 0;

  void clearSlots();
  void build(std::uint32_t numSlots, double itemHeight, bool isPlayer = false);
  void buildRetake(std::uint32_t numSlots, double itemHeight);
};

}  // namespace rf
