// The in-app store against a scripted billing service: what opens, what a pack grants, and a
// purchase granted exactly once whatever stops the game between payment and grant.
#include "GameFixture.h"

#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "engine/text/TextField.h"
#include "ui/Tabs/TabsStore.h"
#include "screens/Store/StoreItem.h"
#include "screens/Store/StoreScreen.h"

namespace rf {
namespace {

// The fifteen packs as a store lists them, with the app's name in brackets.
std::vector<BillingProduct> catalogue() {
  // Kind changes fastest, so the ids run crystal1, cards1, gold1, crystal2 and so on. sizes is
  // indexed by n - 1: brakmoor_cards2 is titled "bag of cards (Runefell)".
  const char* sizes[] = {"pouch of", "bag of", "sack of", "chest of", "hoard of"};
  std::vector<BillingProduct> out;
  for (int n = 1; n <= 5; ++n) {
    for (const char* kind : {"crystal", "cards", "gold"}) {
      out.push_back({std::string("brakmoor_") + kind + std::to_string(n),
                     std::string(sizes[n - 1]) + " " + kind + " (Runefell)", "0,99 EUR"});
    }
  }
  return out;
}

// Plays the billing service's part: a test builds a BillingResult and emits it as the service's
// answer. Nothing is answered by itself, so a test can stop the game between any two answers.
struct StoreTest : GameFixture {
  static BillingResult result(BillingOutcome outcome, std::string id = "") {
    BillingResult r;
    r.outcome = outcome;
    r.productId = std::move(id);
    return r;
  }
  // Opens the store first and answers its product request afterwards, as the service would.
  // settle() then lets the screen come to rest.
  void openWithProducts() {
    main().storefront.showStore();
    BillingResult loaded = result(BillingOutcome::ProductsLoaded);
    loaded.products = catalogue();
    fakes.billing.emit(loaded);
    settle();
  }
  // The purchases paid for but not yet granted, in their stored order. This list is what carries a
  // payment across a restart.
  std::vector<std::string> pending() {
    std::vector<std::string> out;
    for (const auto& v : store().get("pendingConsumes").list()) out.push_back(v.text());
    return out;
  }
  void closeDialogs() {
    while (shown("dialog")) main().stack.close("dialog");
  }
};

TEST_F(StoreTest, TheStoreListsThePacksWithTheirGrantsAndTheFirstTabIsCards) {
  startAndPlay();
  main().storefront.showStore();
  ASSERT_TRUE(shown("shop"));
  // Three kinds in five sizes, asked for one by one as the store opens.
  EXPECT_EQ(fakes.billing.productRequests.size(), 15u);
  EXPECT_EQ(fakes.billing.productRequests[0], "brakmoor_crystal1");
  auto& screen = *main().storefront.shop;
  EXPECT_TRUE(screen.child("loadingBox").visible());
  BillingResult loaded = result(BillingOutcome::ProductsLoaded);
  loaded.products = catalogue();
  fakes.billing.emit(loaded);
  EXPECT_FALSE(screen.child("loadingBox").visible());
  EXPECT_EQ(screen.tabs.selectedTab, "CARDS");
  // item1 holds brakmoor_cards2, so the slot number is one below the pack number.
  auto& slot = screen.child<DisplayObjectContainer>("items").child<StoreItem>("item1");
  ASSERT_TRUE(slot.storeItem);
  // A BillingProduct here carries only id, title and price, so the 29 cards come from the game's
  // own knowledge of the pack.
  EXPECT_EQ(slot.storeItem->quantity, 29);
  // The listed title "bag of cards (Runefell)" loses its bracketed part and gets capitals.
  EXPECT_EQ(slot.child<TextField>("title").text(), "Bag Of Cards");
  // A press buys that slot's product.
  slot.child("btn").dispatch(events::MouseDown);
  EXPECT_EQ(fakes.billing.purchases, std::vector<std::string>{"brakmoor_cards2"});
  main().storefront.hideStore();
  EXPECT_FALSE(shown("shop"));
}

// Two ways a load can go wrong. A failure keeps the store open and offers a retry; a product the
// game does not know closes the store with a dialog.
TEST_F(StoreTest, AFailedLoadShowsARetryAndAnUnknownProductClosesTheStore) {
  startAndPlay();
  main().storefront.showStore();
  fakes.billing.emit(result(BillingOutcome::ProductsFailed));
  auto& box = main().storefront.shop->child<DisplayObjectContainer>("loadingBox");
  EXPECT_TRUE(box.child("errorBox").visible());
  EXPECT_TRUE(box.child("retryBtn").visible());
  box.child("retryBtn").dispatch(events::MouseDown);
  EXPECT_FALSE(box.child("errorBox").visible());
  // The retry asks for all 15 packs again: 15 + 15 = 30.
  EXPECT_EQ(fakes.billing.productRequests.size(), 30u);
  BillingResult odd = result(BillingOutcome::ProductsLoaded);
  odd.products = {{"brakmoor_potion1", "Potion", "1"}};
  fakes.billing.emit(odd);
  EXPECT_FALSE(shown("shop"));
  EXPECT_TRUE(shown("dialog"));
}

// Payment and grant are separate steps. Purchased only writes the id to pendingConsumes and asks
// for the consume; Consumed grants the pack and strikes the id off. The test restarts the game
// after each step to show that the grant is neither lost nor doubled.
TEST_F(StoreTest, EachPackGrantsOnceWhereverTheGameStops) {
  startAndPlay();
  openWithProducts();
  const double crystals = player().crystals;
  // Paid: written down and flushed before the consume is even asked for.
  fakes.billing.emit(result(BillingOutcome::Purchased, "brakmoor_crystal2"));
  EXPECT_EQ(flag("isUnlocked"), "OK");
  EXPECT_EQ(pending(), std::vector<std::string>{"brakmoor_crystal2"});
  EXPECT_EQ(fakes.billing.consumed, std::vector<std::string>{"brakmoor_crystal2"});
  // The game stops before the consume's answer; the next store opening asks again.
  restart();
  // Still the old balance: a payment alone adds no crystals, even across a restart.
  EXPECT_EQ(player().crystals, crystals);
  // The fake keeps its record over the restart. Without clearing it, the list would hold the id
  // twice and could not show that the new opening asked.
  fakes.billing.consumed.clear();
  openWithProducts();
  EXPECT_EQ(fakes.billing.consumed, std::vector<std::string>{"brakmoor_crystal2"});
  fakes.billing.emit(result(BillingOutcome::Consumed, "brakmoor_crystal2"));
  EXPECT_EQ(player().crystals, crystals + 96);
  EXPECT_TRUE(pending().empty());
  // The grant was saved with the struck-off purchase.
  restart();
  // No saveGame() is called here, so the handling of Consumed must have saved both halves itself.
  // If only the grant were stored, the next store opening would ask again and pay another 96.
  EXPECT_EQ(player().crystals, crystals + 96);
  EXPECT_TRUE(pending().empty());
}

TEST_F(StoreTest, AFailedConsumeIsKeptAndAConsumeBeforeTheListsStillGrants) {
  startAndPlay();
  openWithProducts();
  // Clears the screen, so that the dialog checked below can only come from the failed consume.
  closeDialogs();
  // No Purchased came before this answer, and the id still enters the list: a failed consume is
  // itself enough to keep the purchase for later.
  fakes.billing.emit(result(BillingOutcome::ConsumeFailed, "brakmoor_gold2"));
  EXPECT_EQ(pending(), std::vector<std::string>{"brakmoor_gold2"});
  EXPECT_TRUE(shown("dialog"));
  closeDialogs();
  // After a restart the answer comes before any products load: the pack is known all the same.
  restart();
  // Read after the restart, so the 9600 is measured against the loaded balance.
  const double gold = player().gold;
  main().storefront.showStore();
  fakes.billing.emit(result(BillingOutcome::Consumed, "brakmoor_gold2"));
  EXPECT_EQ(player().gold, gold + 9600);
  EXPECT_TRUE(pending().empty());
  // Unknown ids are kept for later.
  store().set("pendingConsumes", ValueList{Value("brakmoor_potion1")});
  // The service reports this id as consumed, but the game has no pack to grant for it. Striking it
  // off would lose the purchase.
  fakes.billing.emit(result(BillingOutcome::Consumed, "brakmoor_potion1"));
  EXPECT_EQ(pending(), std::vector<std::string>{"brakmoor_potion1"});
}

// The Consumed answer grants by itself, with no Purchased before it. FIRST_PURCHASE reads "NO"
// afterwards, which marks the first card pack as used.
TEST_F(StoreTest, TheFirstCardPackHoldsABoosterFirstAndATierOneChieftain) {
  startAndPlay();
  openWithProducts();
  const auto before = player().cards->getAllCards().size();
  fakes.billing.emit(result(BillingOutcome::Consumed, "brakmoor_cards1"));
  const auto after = player().cards->getAllCards().size();
  EXPECT_EQ(after, before + 12);
  EXPECT_EQ(flag("FIRST_PURCHASE"), "NO");
  EXPECT_FALSE(player().cards->boosterCards.empty());
  bool chieftain = false;
  // One card that is both a chieftain and of tier 1 is enough; |= keeps a hit found earlier in the
  // list.
  for (const auto& u : player().cards->unitCards) chieftain |= u->profession == "CHIEFTAIN" && u->tier == 1;
  EXPECT_TRUE(chieftain);
}

TEST_F(StoreTest, WithoutBillingTheStoreSaysSoAndOpensNothing) {
  startAndPlay();
  // Switched off after the start, so the store has to look at isSupported when it is opened and
  // not just once at startup.
  fakes.billing.isSupported = false;
  main().storefront.showStore();
  EXPECT_FALSE(shown("shop"));
  EXPECT_TRUE(shown("dialog"));
}

}  // namespace
}  // namespace rf
