/*
 * Stands in for an advert service through public fields: isSupported is the answer of each bool
 * method, and calls are counted even when that answer is false.
 */
#pragma once
// Adverts for tests: counts what was asked for.
#include "engine/services/Adverts.h"

namespace rf {

class FakeAdverts final : public Adverts {
 public:
  bool isSupported = true;
  int starts = 0, interstitials = 0;
  bool bannerVisible = false;

  bool supported() const override { return isSupported; }
  bool start(const std::string&, const std::string&) override {
    ++starts;
    return isSupported;
  }
  bool showInterstitial() override {
    ++interstitials;
    return isSupported;
  }
  void setBannerVisible(bool visible) override { bannerVisible = visible; }
};

}  // namespace rf
