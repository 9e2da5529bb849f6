#pragma once
// The application events of the desktop: the main loop tells it of each activation and
// deactivation that Lifecycle decides, and it dispatches them to the game. The game's request
// to exit is declined while the window is in the background, and otherwise closes the window
// the ordinary way (deactivating first, so the game saves).
#include <functional>

#include "engine/services/Application.h"
#include "platform/Lifecycle.h"

namespace rf {

class DesktopApplication final : public Application {
 public:
  explicit DesktopApplication(const Lifecycle& lifecycle, std::function<void()> close = {})
      : lifecycle_(lifecycle), close_(std::move(close)) {}

  bool active() const override { return active_; }
  bool keepRunningInBackground() override { return true; }
  bool exit() override {
    if (!lifecycle_.exitAllowed()) return false;
    if (close_) close_();
    return true;
  }

  void setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    dispatch(active ? kActivate : kDeactivate);
  }

 private:
  const Lifecycle& lifecycle_;
  std::function<void()> close_;
  bool active_ = false;
};

}  // namespace rf
