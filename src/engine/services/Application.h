#pragma once
// The application as the system sees it: it is brought to the front (activate) and sent to
// the background (deactivate), and it may ask to keep running there or to exit. Both events
// are dispatched on this object, on the game thread.
#include <string_view>

#include "core/Events.h"

namespace rf {

class Application : public EventDispatcher {
 public:
  static constexpr std::string_view kActivate = "activate";
  static constexpr std::string_view kDeactivate = "deactivate";

  virtual bool active() const = 0;
  // Asks to keep running while in the background; false when refused.
  virtual bool keepRunningInBackground() = 0;
  // Asks to end the program; false when the platform declines.
  virtual bool exit() = 0;
};

}  // namespace rf
