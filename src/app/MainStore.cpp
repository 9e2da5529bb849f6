/*
 * Drives the in-app shop, from the store screen through the billing service to the player's
 * resources. Requests go out as loadProducts, purchase and consume, and the answers return through
 * onResult, which picks the handler. A bought pack goes from Purchased to a consume, and the
 * Consumed answer leads to purchaseComplete, which grants it. The pending list in the save ties
 * these steps together: an id is added before its consume and removed with its grant. Billing must
 * have been set up by initIAP, which the first opening of the store does, before any answer can
 * arrive.
 */
#include "app/MainStore.h"

#include <algorithm>

#include "app/Main.h"
#include "core/Numbers.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/services/Analytics.h"
#include "engine/services/Billing.h"
#include "model/Cards/Card.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"
#include "screens/Store/StoreItem.h"
#include "ui/MenuItems/Menu.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

constexpr std::string_view kName = "shop";
constexpr std::string_view kPendingConsumes = "pendingConsumes";
constexpr std::string_view kIsUnlocked = "isUnlocked";
constexpr std::string_view kFirstPurchase = "FIRST_PURCHASE";
constexpr std::string_view kPrefix = "brakmoor_";
constexpr int kPacks = 5;

// Yields fifteen ids, grouped by pack number: brakmoor_crystal1, brakmoor_cards1, brakmoor_gold1,
// then the same three with 2, up to 5. purchaseComplete and quantityOf find the kind by searching
// for these words inside the id, so a new kind needs a branch there too.
std::vector<std::string> productIds() {
  std::vector<std::string> ids;
  for (int n = 1; n <= kPacks; ++n) {
    for (const char* kind : {"crystal", "cards", "gold"}) ids.push_back(std::string(kPrefix) + kind + std::to_string(n));
  }
  return ids;
}

// Compares whole ids, so brakmoor_gold6 is unknown although its prefix and kind fit.
bool knownId(const std::string& id) {
  const auto ids = productIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Anything that is not a list reads as no ids, so callers can loop over the result or append to it
// without a check of their own.
std::vector<std::string> textsOf(const Value& v) {
  std::vector<std::string> out;
  if (!v.isList()) return out;
  for (const auto& item : v.list()) out.push_back(item.text());
  return out;
}

ValueList listOf(const std::vector<std::string>& texts) {
  ValueList out;
  for (const auto& t : texts) out.emplace_back(t);
  return out;
}

}  // namespace

MainStore::~MainStore() {
  // The billing service outlives the game: it must not call back into a game that is gone.
  if (iapInited && m_.services.billing) m_.services.billing->onResult = nullptr;
}

void MainStore::showStore(Event*) {
  auto* billing = m_.services.billing;
  if (!billing || !billing->supported()) {
    m_.popups.showFeedbackDialog("#shop", "#shop_disabled");
    return;
  }
  if (iapDisabled) m_.popups.showFeedbackDialog("#shop", "#shop_disabled");
  // A store that is already open stays as it is, with its handlers and lists.
  if (shop) return;
  auto screen = std::dynamic_pointer_cast<StoreScreen>(ClipLibrary::current()->make("store_StoreScreen"));
  if (!screen) return;
  screen->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideStore(&e); });
  auto& box = screen->child<DisplayObjectContainer>("loadingBox");
  popup::onPress(box, "retryBtn", this, "retry", [this] { reconnect(); });
  screen->on(storeEvents::PurchaseItem, this, "buy", [this](Event& e) { purchaseItem(&e); });
  // Set before billing is asked for products, because the handlers for lists and errors skip the
  // screen while shop is null.
  shop = screen;
  // initIAP requests the products itself, so each opening sends that request by one path only.
  if (!iapInited) {
    initIAP();
  } else {
    connectIAP();
  }
  m_.board.hideBoard();
  if (m_.menu) m_.menu->setVisible(false);
  if (shop) m_.stack.open(shop, kName);
}

// Does nothing without an open store, so onInventoryLoaded may call it even when the player has
// closed the screen in the meantime.
void MainStore::hideStore(Event*) {
  if (!shop) return;
  m_.board.showBoard();
  if (m_.menu) m_.menu->setVisible(true);
  m_.stack.close(kName);
  shop = nullptr;
}

void MainStore::initIAP() {
  // Set whatever start answers: set-up runs once, and later openings only load the products again.
  // The destructor also relies on it to know that the callback was installed.
  iapInited = true;
  auto* billing = m_.services.billing;
  // Installed before start and before the first request, so that no answer to either is missed.
  billing->onResult = [this](const BillingResult& r) { onResult(r); };
  if (billing->start(m_.publicKey)) {
    connectIAP();
  } else {
    IAP_unsupported();
    connectIAP();
  }
}

// Uses the billing service without a null check; showStore has tested it before the set-up, the
// later openings or the retry button can lead here.
void MainStore::connectIAP(Event*) { m_.services.billing->loadProducts(productIds()); }

void MainStore::reconnect(Event*) {
  if (!shop) return;
  shop->showWaiting();
  connectIAP();
}

void MainStore::IAP_unsupported() { iapDisabled = true; }

void MainStore::IAP_connection_error() {
  if (shop) shop->showError();
}

void MainStore::purchaseItem(Event* event) {
  // The pack is taken from the store item that sent the event. Another kind of target, or an item
  // without a product record, buys nothing.
  auto* item = event ? dynamic_cast<StoreItem*>(event->target) : nullptr;
  if (!item || !item->storeItem) return;
  m_.services.billing->purchase(item->storeItem->productItem.id);
}

void MainStore::onResult(const BillingResult& r) {
  switch (r.outcome) {
    case BillingOutcome::ProductsLoaded: onInventoryLoaded(r); break;
    case BillingOutcome::ProductsFailed: IAP_connection_error(); break;
    case BillingOutcome::Purchased: onPurchaseSuccess(r.productId, r.receipt, r.signature); break;
    // A purchase the player called off ends in the same message as one that failed.
    case BillingOutcome::Cancelled:
    case BillingOutcome::Failed: onPurchaseFailed(); break;
    case BillingOutcome::Consumed: onItemConsumed(r.productId); break;
    case BillingOutcome::ConsumeFailed: onConsumeFailed(r.productId); break;
  }
}

void MainStore::onInventoryLoaded(const BillingResult& r) {
  // Built anew on each load, so a retry does not list a pack twice, and each of the three kinds
  // has a list even if no product falls into it.
  storeItems = {{std::string(store::kGold), {}}, {std::string(store::kCards), {}}, {std::string(store::kCrystals), {}}};
  bool failed = false;
  for (const auto& product : r.products) {
    // One product without a record marks the whole load as failed, yet the others are still filed,
    // so quantityOf can find them afterwards.
    auto record = store::makeRecord(product);
    if (!record) {
      failed = true;
      continue;
    }
    storeItems[std::string(store::kindOf(product.id))].push_back(*record);
  }
  // Done before the failure check, so that purchases left over from an earlier run are caught up
  // even when the store closes with an error. If the game stopped with brakmoor_gold2 pending,
  // this sends its consume again and the Consumed answer grants it. The loop runs over a copy of
  // the saved list.
  for (const auto& id : textsOf(m_.save.get(kPendingConsumes))) m_.services.billing->consume(id);
  if (failed) {
    hideStore();
    m_.popups.showFeedbackDialog("#shop", "#shop_error2");
    return;
  }
  if (shop) shop->init(storeItems);
}

// Keeps an id at most once: a purchase notes it, and a failed consume of the same pack finds it
// already there. The change is only set here; callers flush it.
void MainStore::addPending(const std::string& id) {
  auto pending = textsOf(m_.save.get(kPendingConsumes));
  if (std::find(pending.begin(), pending.end(), id) == pending.end()) pending.push_back(id);
  m_.save.set(kPendingConsumes, listOf(pending));
}

void MainStore::onPurchaseSuccess(const std::string& id, const std::string& receipt, const std::string& signature) {
  // Written down before the consume: a stop from here on is caught up at the next products load.
  m_.save.set(kIsUnlocked, keys::Ok);
  addPending(id);
  m_.save.flush();
  m_.services.billing->consume(id);
  m_.analytics.purchase(id, receipt, signature);
}

void MainStore::onPurchaseFailed() { m_.popups.showFeedbackDialog("#shop", "#shop_failed"); }

// The id stays pending, so the next products load tries the consume again.
void MainStore::onConsumeFailed(const std::string& id) {
  addPending(id);
  m_.save.flush();
  m_.popups.showFeedbackDialog("#shop", "#shop_error1");
}

void MainStore::onItemConsumed(const std::string& id) { purchaseComplete(id); }

// Prefers the quantity from the loaded product record and falls back on the pack number in the id.
// The answer 0 means the pack is unknown, which purchaseComplete reports as an error.
double MainStore::quantityOf(const std::string& id) const {
  // Tested in this order, unlike the products load: crystals, gold, cards.
  const std::string_view kind = id.find("crystal") != std::string::npos ? store::kCrystals
                                : id.find("gold") != std::string::npos  ? store::kGold
                                : id.find("card") != std::string::npos  ? store::kCards
                                                                        : std::string_view{};
  const auto list = storeItems.find(kind);
  if (list != storeItems.end()) {
    for (const auto& record : list->second) {
      if (record.productItem.id == id) return record.quantity;
    }
  }
  // One of the fifteen packs is granted from the rule book even before the lists are known.
  if (knownId(id)) return store::quantityOf(kind, store::packNumber(id));
  return 0;
}

void MainStore::purchaseComplete(const std::string& id) {
  const double amount = quantityOf(id);
  // Nothing is granted and the id is not struck off, so a later products load asks for its consume
  // again.
  if (amount <= 0) {
    m_.popups.showFeedbackDialog("#shop", "#shop_error3");
    m_.save.saveGame();
    return;
  }
  auto& p = *m_.player;
  if (id.find("crystal") != std::string::npos) {
    p.crystals += amount;
    ModelServices::reportResource("crystals", toS32(amount), "IAP");
  } else if (id.find("gold") != std::string::npos) {
    p.gold += amount;
    ModelServices::reportResource("gold", toS32(amount), "IAP");
  } else {
    // The presence of the entry marks the first card purchase as done, so the value stored with it
    // does not matter.
    const bool first = !m_.save.has(kFirstPurchase);
    if (first) m_.save.set(kFirstPurchase, keys::No);
    // Drawn once and then used for the popup, the reward and the album check, so the player
    // receives the very cards shown.
    auto cards = GAMERULES::getRandomCards(static_cast<int>(amount), first);
    m_.cards.showCardListPopup(MainCards::convertCardsToGraphics(cards, &p), "CARDS", false);
    Reward reward(0, 0, 0, 0, 0, 0, cards);
    p.parseReward(reward);
    m_.progression.checkAlbum(cards);
  }
  auto pending = textsOf(m_.save.get(kPendingConsumes));
  pending.erase(std::remove(pending.begin(), pending.end(), id), pending.end());
  m_.save.set(kPendingConsumes, listOf(pending));
  m_.popups.showFeedbackDialog("#thanks", "#shop_success");
  // The grant and the struck-off purchase are stored together.
  m_.save.saveGame();
}

}  // namespace rf
