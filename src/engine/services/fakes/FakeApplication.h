#pragma once
// The application for tests: activate() and deactivate() dispatch the events as the
// platform would (once per change); exits are counted and declined or not as set.
#include "engine/services/Application.h"

namespace rf {

class FakeApplication final : public Application {
 public:
  bool active() const override { return active_; }
  bool keepRunningInBackground() override { return allowBackground; }
  bool exit() override {
    ++exitRequests;
    return allowExit;
  }

  void activate() {
    if (active_) return;
    active_ = true;
    dispatch(kActivate);
  }
  void deactivate() {
    if (!active_) return;
    active_ = false;
    dispatch(kDeactivate);
  }

  bool allowBackground = true;
  bool allowExit = false;
  int exitRequests = 0;

 private:
  bool active_ = false;
};

}  // namespace rf
