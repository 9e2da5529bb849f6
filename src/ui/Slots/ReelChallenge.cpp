#include "ui/Slots/ReelChallenge.h"

#include <string>

#include "engine/clips/ClipLibrary.h"

namespace rf {

namespace {
std::string slotName(std::uint32_t i) { return "slot" + std::to_string(i); }
}  // namespace

ReelChallenge::ReelChallenge() { stop(); }

void ReelChallenge::clearSlots() {
  for (std::uint32_t i = 0; i <= maxSlots; ++i) {
    if (auto* slot = getChildByName(slotName(i))) removeChild(slot);
  }
}

void ReelChallenge::build(std::uint32_t numSlots, double, bool) {
  maxSlots = numSlots;
  clearSlots();
}

void ReelChallenge::buildRetake(std::uint32_t numSlots, double itemHeight) {
  maxSlots = numSlots;
  clearSlots();
  for (std::uint32_t i = 0; i < numSlots; ++i) {
    auto slot = ClipLibrary::current()->make(i == 0 ? kSuccess : kFail);
    slot->setName(slotName(i));
    // Turned half round about its origin, the picture covers the band i to i + 1 items high.
    slot->setPosition(kSlotX, (i + 1) * itemHeight);
    slot->setScaleX(-1);
    slot->setScaleY(-1);
    addChild(slot);
  }
}

}  // namespace rf
