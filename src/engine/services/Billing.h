#pragma once
// In-app purchases of consumable products. Results come back through onResult on the game
// thread.
#include <functional>
#include <string>
#include <vector>

namespace rf {

struct BillingProduct {
  std::string id;
  std::string title;
  std::string price;  // formatted by the store, such as "4,99 EUR"
};

// Purchased, Cancelled and Failed answer a purchase; ProductsLoaded and ProductsFailed a product
// request; Consumed and ConsumeFailed a consume.
enum class BillingOutcome { Purchased, Cancelled, Failed, ProductsLoaded, ProductsFailed, Consumed, ConsumeFailed };

struct BillingResult {
  BillingOutcome outcome = BillingOutcome::Failed;
  std::string productId;
  // The store's proof of a purchase, when it gives one.
  std::string receipt;
  std::string signature;
  std::string error;
  std::vector<BillingProduct> products;  // for ProductsLoaded
};

class Billing {
 public:
  virtual ~Billing() = default;
  virtual bool supported() const = 0;
  // `publicKey` checks the store's signatures; it is a setting of the build.
  virtual bool start(const std::string& publicKey) = 0;
  virtual void loadProducts(const std::vector<std::string>& ids) = 0;
  virtual void purchase(const std::string& productId) = 0;
  // A delivered consumable is consumed so that it may be bought again.
  virtual void consume(const std::string& productId) = 0;

  std::function<void(const BillingResult&)> onResult;
};

}  // namespace rf
