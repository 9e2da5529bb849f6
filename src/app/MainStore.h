#pragma once
// The in-app store as the document class runs it: the billing dialogue (set-up, products,
// purchase, consume), the store screen, and the grant of a consumed pack. A purchase is written
// down as pending before it is consumed and struck off in the save that grants it, so a pack is
// granted once whatever stops the game in between.
#include <memory>
#include <string>

#include "core/Events.h"
#include "core/Lifetime.h"
#include "screens/Store/StoreScreen.h"

namespace rf {

class Main;
struct BillingResult;

class MainStore : public Lifetime {
 public:
  explicit MainStore(Main& main) : m_(main) {}
  ~MainStore() override;

  void showStore(Event* event = nullptr);
  void hideStore(Event* event = nullptr);
  void initIAP();
  void connectIAP(Event* event = nullptr);
  void reconnect(Event* event = nullptr);
  void purchaseItem(Event* event = nullptr);
  void onResult(const BillingResult& result);
  void onInventoryLoaded(const BillingResult& result);
  void IAP_connection_error();
  void IAP_unsupported();
  void onPurchaseSuccess(const std::string& productId, const std::string& receipt = {},
                         const std::string& signature = {});
  void onPurchaseFailed();
  void onItemConsumed(const std::string& productId);
  void onConsumeFailed(const std::string& productId);
  void purchaseComplete(const std::string& productId);

  StoreScreen::Lists storeItems;
  std::shared_ptr<StoreScreen> shop;
  bool iapInited = false;
  bool iapDisabled = false;

 private:
  void addPending(const std::string& productId);
  double quantityOf(const std::string& productId) const;
  Main& m_;
};

}  // namespace rf
