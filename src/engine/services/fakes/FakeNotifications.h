#pragma once
// Local notifications for tests: what is scheduled now, by id.
#include <map>

#include "engine/services/Notifications.h"

namespace rf {

class FakeNotifications final : public Notifications {
 public:
  bool isSupported = true;
  bool failing = false;  // schedule and cancel report failure, as a broken service would
  std::map<int, LocalNotification> scheduled;
  int cancels = 0;

  bool supported() const override { return isSupported; }
  bool start() override { return isSupported && !failing; }
  bool schedule(const LocalNotification& n) override {
    if (!isSupported || failing) return false;
    scheduled[n.id] = n;
    return true;
  }
  void cancel(int id) override {
    ++cancels;
    if (!failing) scheduled.erase(id);
  }
};

}  // namespace rf
