/*
 * Keeps what it is told as text that a test can compare. Design, business and progression events
 * pass through fail() before they are recorded, so a send that throws leaves no line behind;
 * start() and setUserId() skip that check.
 */
#pragma once
// Analytics for tests: every event as one line of text, in order. A failing service throws from
// every send, as a platform library may.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"

namespace rf {

class FakeAnalytics final : public Analytics {
 public:
  bool isSupported = true;
  bool failing = false;
  std::string userId;
  std::vector<std::string> events;  // "design:ID:VALUE", "business:...:CART:RECEIPT:SIGNATURE", "progression:..."

  bool supported() const override { return isSupported; }
  bool start(const std::string& build, const std::string&, const std::string&) override {
    events.push_back("start:" + build);
    return isSupported;
  }
  void setUserId(const std::string& id) override { userId = id; }
  void design(const std::string& id, double value) override {
    fail();
    // to_string writes a double with six decimals, so a value of 1.5 ends the line as "1.500000".
    events.push_back("design:" + id + ":" + std::to_string(value));
  }
  void business(const BusinessEvent& e) override {
    fail();
    events.push_back("business:" + e.currency + ":" + std::to_string(e.amount) + ":" + e.itemType + ":" + e.itemId +
                     ":" + e.cartType + ":" + e.receipt + ":" + e.signature);
  }
  void progression(ProgressionStatus status, const std::string& p, int score) override {
    fail();
    // The status is the index here, so the names must keep the order of ProgressionStatus:
    // Complete is 1 and gives "complete".
    static constexpr const char* kNames[] = {"start", "complete", "fail"};
    events.push_back(std::string("progression:") + kNames[static_cast<int>(status)] + ":" + p + ":" +
                     std::to_string(score));
  }

 private:
  void fail() const {
    if (failing) throw std::runtime_error("the analytics service failed");
  }
};

}  // namespace rf
