#pragma once
// The rewarded-video ad service: request one video, play it, learn whether it was watched to
// the end. Results come back through onResult on the game thread.
#include <functional>
#include <string>

namespace rf {

enum class RewardedVideoResult {
  NotStarted,
  UnableToRequest,
  Available,
  Unavailable,
  Error,
  Started,
  Finished,
  ClosedEarly,
};

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual bool supported() const = 0;
  // The application id and security token are settings of the build.
  virtual bool start(const std::string& appId, const std::string& securityToken) = 0;
  virtual void request() = 0;
  virtual bool show() = 0;  // false when nothing can be shown

  std::function<void(RewardedVideoResult)> onResult;
};

}  // namespace rf
