// The business event of a store purchase: reported on Android only, priced by the product's
// number, with the cart and the store's receipt.
#include "app/GameFixture.h"

namespace rf {
namespace {

struct StoreAnalyticsTest : GameFixture {
  void buy(const std::string& id, bool android) {
    main().isAndroid = android;
    BillingResult r;
    r.outcome = BillingOutcome::Purchased;
    r.productId = id;
    r.receipt = "R-" + id;
    r.signature = "S-" + id;
    fakes.billing.emit(r);
    settle();
  }
  std::vector<std::string> businessEvents() const {
    std::vector<std::string> out;
    for (const auto& e : fakes.analytics.events) {
      if (e.rfind("business:", 0) == 0) out.push_back(e);
    }
    return out;
  }
};

TEST_F(StoreAnalyticsTest, EachPurchaseOnAndroidReportsItsPriceItemCartAndReceipt) {
  startAndPlay();
  main().storefront.showStore();  // the store wires the billing service
  settle();
  struct Case {
    const char* id;
    bool android;
    const char* event;  // empty: none
  } cases[] = {
      {"brakmoor_gold4", true, "business:USD:500:gold:gold4:store:R-brakmoor_gold4:S-brakmoor_gold4"},
      {"brakmoor_crystal1", true, "business:USD:100:crystals:crystal1:store:R-brakmoor_crystal1:S-brakmoor_crystal1"},
      {"brakmoor_cards5", true, "business:USD:1000:cards:cards5:store:R-brakmoor_cards5:S-brakmoor_cards5"},
      {"brakmoor_gold3", false, ""},
  };
  for (const auto& c : cases) {
    fakes.analytics.events.clear();
    buy(c.id, c.android);
    const auto events = businessEvents();
    if (*c.event) {
      EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.id;
    } else {
      EXPECT_TRUE(events.empty()) << c.id << " on iOS";
    }
  }
}

}  // namespace
}  // namespace rf
