#pragma once
// Vibration for tests: each request's length is recorded.
#include <vector>

#include "engine/services/Vibration.h"

namespace rf {

class FakeVibration final : public Vibration {
 public:
  bool isSupported = true;
  std::vector<double> vibrations;

  bool supported() const override { return isSupported; }
  void vibrate(double ms) override {
    if (isSupported) vibrations.push_back(ms);
  }
};

}  // namespace rf
