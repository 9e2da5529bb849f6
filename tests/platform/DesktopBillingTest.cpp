// The desktop's purchase stand-in: fifteen packs, a yes or no for each purchase, and purchases
// kept across restarts until each is consumed once.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/DesktopBilling.h"

namespace rf {
namespace {

// Each test opens billing over one temporary folder, so a second open() stands for a restart of
// the game. The results of all those instances land in the one heard list.
struct DesktopBillingTest : ::testing::Test {
  test::TempFolder folder;
  std::vector<BillingResult> heard;

  // The callback is set before the instance is handed out, so a poll right after open() already
  // has a listener.
  std::unique_ptr<DesktopBilling> open() {
    auto billing = std::make_unique<DesktopBilling>();
    billing->setFolder(folder.path());
    billing->onResult = [this](const BillingResult& r) { heard.push_back(r); };
    return billing;
  }
  // Empties heard as it reads it, so each call compares only the results that came since the last
  // clearing.
  std::vector<BillingOutcome> outcomes() {
    std::vector<BillingOutcome> out;
    for (const auto& r : heard) out.push_back(r.outcome);
    heard.clear();
    return out;
  }
};

TEST_F(DesktopBillingTest, ItListsTheFifteenPacksAskedFor) {
  auto billing = open();
  EXPECT_TRUE(billing->supported());
  EXPECT_EQ(DesktopBilling::catalogue().size(), 15u);
  // Three ids are asked for and two products come back: an id outside the catalogue is left out of
  // the answer and does not fail the whole request.
  billing->loadProducts({"brakmoor_gold2", "brakmoor_crystal5", "somebody_else1"});
  billing->poll();
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_EQ(heard[0].products.size(), 2u);
  EXPECT_EQ(heard[0].products[0].id, "brakmoor_gold2") << "in the order of the list";
}

TEST_F(DesktopBillingTest, APurchaseWaitsForItsAnswerAndADeclineBuysNothing) {
  auto billing = open();
  billing->purchase("brakmoor_gold1");
  billing->poll();
  EXPECT_TRUE(heard.empty()) << "nothing happens before the answer";
  EXPECT_EQ(billing->asking(), "brakmoor_gold1");
  billing->decline();
  billing->poll();
  EXPECT_EQ(outcomes(), std::vector<BillingOutcome>{BillingOutcome::Cancelled});
  EXPECT_TRUE(billing->owned().empty());
  // An id outside the catalogue fails by the next poll, with neither confirm() nor decline()
  // called.
  billing->purchase("brakmoor_nothing1");
  billing->poll();
  EXPECT_EQ(outcomes(), std::vector<BillingOutcome>{BillingOutcome::Failed});
}

TEST_F(DesktopBillingTest, AnUnconsumedPurchaseOutlivesARestartAndIsConsumedOnce) {
  {
    auto billing = open();
    billing->purchase("brakmoor_cards3");
    billing->confirm();
    // The game stops before it hears of the purchase.
  }
  auto billing = open();
  EXPECT_EQ(billing->owned(), std::vector<std::string>{"brakmoor_cards3"});
  billing->loadProducts({"brakmoor_cards3"});
  billing->poll();
  // The first result answers loadProducts(), the second is the purchase the earlier instance never
  // got to report.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].outcome, BillingOutcome::Purchased) << "handed over again";
  heard.clear();
  // The game consumes it twice over (its pending list and the handing over): one consume.
  billing->consume("brakmoor_cards3");
  billing->consume("brakmoor_cards3");
  // The empty request serves as an end marker: its ProductsLoaded follows directly on the one
  // Consumed, so the repeated consume left no result of its own.
  billing->loadProducts({});
  billing->poll();
  EXPECT_EQ(outcomes(),
            (std::vector<BillingOutcome>{BillingOutcome::Consumed, BillingOutcome::ProductsLoaded}));
  EXPECT_TRUE(billing->owned().empty());
  // Here the purchase is already gone, so the consume is answered with a failure, unlike the
  // repeat above, which came before any poll.
  billing->consume("brakmoor_cards3");
  billing->poll();
  EXPECT_EQ(outcomes(), std::vector<BillingOutcome>{BillingOutcome::ConsumeFailed});
  EXPECT_TRUE(open()->owned().empty()) << "the consume is stored";
}

TEST_F(DesktopBillingTest, AConsumeAskedWhileAPurchaseIsHeardIsAnsweredAPollLater) {
  auto billing = open();
  // Replaces the fixture's listener, so that consume() is called from inside poll() while the
  // results are being handed out.
  billing->onResult = [&](const BillingResult& r) {
    heard.push_back(r);
    if (r.outcome == BillingOutcome::Purchased) billing->consume(r.productId);
  };
  billing->purchase("brakmoor_gold4");
  billing->confirm();
  billing->poll();
  EXPECT_EQ(outcomes(), std::vector<BillingOutcome>{BillingOutcome::Purchased});
  // A second instance reads the folder while the first still has its consume waiting. The purchase
  // must still be stored then, or a stop at this moment would lose it.
  EXPECT_EQ(open()->owned(), std::vector<std::string>{"brakmoor_gold4"}) << "a stop now keeps the purchase";
  billing->poll();
  EXPECT_EQ(outcomes(), std::vector<BillingOutcome>{BillingOutcome::Consumed});
}

}  // namespace
}  // namespace rf
