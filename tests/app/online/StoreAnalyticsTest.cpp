// The business event of a store purchase: reported on Android only, priced by the product's
// number, with the cart and the store's receipt. A failing analytics service holds up nothing.
#include "app/GameFixture.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

// Plays the store's part: buy() sets the platform, then emits a finished purchase whose receipt
// and signature are built from the product id, so an expected event can be written out in full.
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
  // Keeps the events that start with "business:"; rfind with position 0 tests the start of the
  // string only.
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
  // The item is the product id less its "brakmoor_" prefix, and the group is that item less its
  // number: brakmoor_gold4 gives gold4 in gold.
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
    // Drops the events of the case before, so the comparison below sees this purchase alone.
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

TEST_F(StoreAnalyticsTest, AFailingServiceHoldsUpNoneOfTheMomentsItReports) {
  startAndPlay();
  main().storefront.showStore();
  settle();
  // Set only after the store is open, so the failure falls on the moments below and not on the
  // start of the game.
  fakes.analytics.failing = true;

  player().ap = 40;
  main().popups.showRefillScreenAp();
  main().popups.confirmSpendCrystals();
  EXPECT_EQ(player().ap, 100) << "the refill";

  const std::uint32_t level = player().level("trainingHP");
  main().training.startTraining("HP");
  main().training.deactivateTraining();
  EXPECT_EQ(player().level("trainingHP"), level + 1) << "the end of a training";

  const double crystals = player().crystals;
  buy("brakmoor_crystal1", true);
  // The purchase comes in two steps, bought and then consumed, and the crystals are compared after
  // both.
  BillingResult consumed;
  consumed.outcome = BillingOutcome::Consumed;
  consumed.productId = "brakmoor_crystal1";
  fakes.billing.emit(consumed);
  settle();
  EXPECT_EQ(player().crystals, crystals + 40) << "a purchase on Android";

  main().isCaptain = true;
  // The captain battle is set up by hand, so board, difficulty, type, opponent and cards must all
  // be in place before startBattle().
  main().captains.captainBoardID = 1;
  main().captains.captainDifficulty = 0;
  main().captains.captainType = "UNIT1";
  main().captains.captainOpponent = GAMERULES::getCaptain(1, 0, "UNIT1");
  main().battle.battleCards = player().cardDeck;
  main().battle.startBattle();
  settle();
  // Without this stop, a battle that never opened would pass the check that defeat() closes it.
  ASSERT_TRUE(main().battle.battleScreen);
  main().battle.defeat();
  EXPECT_FALSE(main().battle.battleScreen) << "a captain battle's end";
  EXPECT_FALSE(main().isCaptain);
}

}  // namespace
}  // namespace rf
