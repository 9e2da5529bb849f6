#pragma once
// The rewarded-video service for tests: requests and shows are counted and the test sends
// the service's results.
#include "engine/services/RewardedVideo.h"

namespace rf {

class FakeRewardedVideo final : public RewardedVideo {
 public:
  bool isSupported = true;
  bool showOk = true;
  int requests = 0, shows = 0;
  std::string appId, token;

  bool supported() const override { return isSupported; }
  bool start(const std::string& id, const std::string& t) override {
    appId = id;
    token = t;
    return isSupported;
  }
  void request() override { ++requests; }
  bool show() override {
    ++shows;
    return isSupported && showOk;
  }

  void emit(RewardedVideoResult r) {
    if (onResult) onResult(r);
  }
};

}  // namespace rf
