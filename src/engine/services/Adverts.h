/*
 * Interface for starting an advert service, asking for an interstitial and switching a banner on
 * or off.
 */
#pragma once
// Banner and interstitial adverts.
#include <string>

namespace rf {

class Adverts {
 public:
  virtual ~Adverts() = default;
  virtual bool supported() const = 0;
  virtual bool start(const std::string& appId, const std::string& signature) = 0;
  virtual bool showInterstitial() = 0;
  virtual void setBannerVisible(bool visible) = 0;
};

}  // namespace rf
