#pragma once
// Reports design, business and progression events to the analytics service.
#include <string>

namespace rf {

enum class ProgressionStatus { Start, Complete, Fail };

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool supported() const = 0;
  virtual bool start(const std::string& build, const std::string& gameKey, const std::string& secretKey) = 0;
  virtual void setUserId(const std::string& id) = 0;
  virtual void design(const std::string& eventId, double value) = 0;
  virtual void business(const std::string& currency, int amount, const std::string& itemType,
                        const std::string& itemId) = 0;
  virtual void progression(ProgressionStatus status, const std::string& progression, int score) = 0;
};

}  // namespace rf
