#pragma once
// Immersive mode for tests: counts how often it was entered.
#include "engine/services/Immersive.h"

namespace rf {

class FakeImmersive final : public Immersive {
 public:
  bool isSupported = true;
  int entered = 0;

  bool supported() const override { return isSupported; }
  void enter() override {
    if (isSupported) ++entered;
  }
};

}  // namespace rf
