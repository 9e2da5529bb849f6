#pragma once
// Reports design, business and progression events to the analytics service.
#include <string>

namespace rf {

enum class ProgressionStatus { Start, Complete, Fail };

// A sale: its price in cents of the currency, what was sold, where in the game (the cart), and
// the store's receipt and signature for it when the store gives them.
struct BusinessEvent {
  std::string currency;
  int amount = 0;
  std::string itemType;
  std::string itemId;
  std::string cartType;
  std::string receipt;
  std::string signature;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool supported() const = 0;
  virtual bool start(const std::string& build, const std::string& gameKey, const std::string& secretKey) = 0;
  virtual void setUserId(const std::string& id) = 0;
  virtual void design(const std::string& eventId, double value) = 0;
  virtual void business(const BusinessEvent& event) = 0;
  virtual void progression(ProgressionStatus status, const std::string& progression, int score) = 0;
};

}  // namespace rf
