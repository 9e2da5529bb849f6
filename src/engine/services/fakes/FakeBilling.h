/*
 * Records purchases, consumes and product requests without answering them; a result reaches the
 * game only when the test calls emit(), which runs onResult before it returns.
 */
#pragma once
// Billing for tests: calls are recorded; the test sends the store's results with emit().
#include <vector>

#include "engine/services/Billing.h"

namespace rf {

class FakeBilling final : public Billing {
 public:
  bool isSupported = true;
  bool startOk = true;
  std::string startedWithKey;
  std::vector<std::string> purchases, consumed, productRequests;

  bool supported() const override { return isSupported; }
  bool start(const std::string& key) override {
    startedWithKey = key;
    return isSupported && startOk;
  }
  void loadProducts(const std::vector<std::string>& ids) override {
    // Ids of successive requests join one flat list, so the bounds between calls are not kept.
    productRequests.insert(productRequests.end(), ids.begin(), ids.end());
  }
  void purchase(const std::string& id) override { purchases.push_back(id); }
  void consume(const std::string& id) override { consumed.push_back(id); }

  void emit(const BillingResult& r) {
    if (onResult) onResult(r);
  }
};

}  // namespace rf
