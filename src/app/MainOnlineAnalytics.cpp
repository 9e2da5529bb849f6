/*
 * Sends game events to an optional analytics service. The senders hand a small lambda to guarded,
 * which passes it the service, does nothing when there is none, and swallows standard exceptions.
 * A purchase is first turned into a price, an item type and an item id by text searches in its
 * product id, then sent as one business event.
 */
#include "app/MainOnlineAnalytics.h"

#include "app/Main.h"
#include "core/Log.h"
#include "model/ModelServices.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

constexpr std::string_view kProductPrefix = "brakmoor_";
constexpr std::string_view kCartType = "store";
constexpr std::string_view kCurrency = "USD";
// The price by the first of these digits found in a product id, tried in this order.
struct Price {
  char digit;
  int cents;
};
// The table order decides, not the position in the id: an id holding both 5 and 2 costs 200,
// because '2' is tried before '5'.
constexpr Price kPrices[] = {{'1', 100}, {'2', 200}, {'3', 300}, {'4', 500}, {'5', 1000}};
struct ItemType {
  std::string_view part;
  std::string_view type;
};
constexpr ItemType kItemTypes[] = {{"gold", "gold"}, {"card", "cards"}, {"crystal", "crystals"}};

}  // namespace

template <typename Send>
void MainOnlineAnalytics::guarded(Send send) {
  auto* analytics = m_.services.analytics;
  if (!analytics) return;
  try {
    send(*analytics);
  } catch (const std::exception&) {
    // Analytics never stops the game.
  }
}

void MainOnlineAnalytics::initAnalytics() {
  if (!m_.services.vibration || !m_.services.vibration->supported()) return;
  guarded([this](Analytics& a) {
    const auto& s = m_.services.settings;
    // A start that reports failure leaves the user id unset.
    if (!a.start(numberText(GAMERULES::VERSION), s.analyticsGameKey, s.analyticsSecret)) return;
    if (m_.player) a.setUserId(m_.player->playerGUID);
  });
  // The hook keeps this object's address, so the object must live as long as the hook can be
  // called.
  ModelServices::setAnalytics([this](std::string_view r, std::int32_t v, std::string_view t) {
    addAnalyticsResource(r, v, t);
  });
}

void MainOnlineAnalytics::design(const std::string& eventId, double value) {
  guarded([&](Analytics& a) { a.design(eventId, value); });
}

void MainOnlineAnalytics::progression(bool complete, const std::vector<std::string>& levels) {
  std::string name;
  // The levels are joined with colons: {"land", "3"} becomes "land:3".
  for (const auto& level : levels) name += (name.empty() ? "" : ":") + level;
  guarded([&](Analytics& a) { a.progression(complete ? ProgressionStatus::Complete : ProgressionStatus::Fail, name, 0); });
}

// For example, "brakmoor_gold3" gives 300 cents, type "gold" and item id "gold3". An id without a
// known digit keeps 0 cents, and one without a known part keeps an empty type.
MainOnlineAnalytics::Business MainOnlineAnalytics::businessOf(const std::string& productId) {
  Business b;
  for (const Price& p : kPrices) {
    if (productId.find(p.digit) == std::string::npos) continue;
    b.cents = p.cents;
    break;
  }
  for (const ItemType& t : kItemTypes) {
    if (productId.find(t.part) == std::string::npos) continue;
    b.itemType = std::string(t.type);
    break;
  }
  // The search is pinned to position 0, so the prefix is cut only at the start of the id.
  b.itemId = productId.rfind(kProductPrefix, 0) == 0 ? productId.substr(kProductPrefix.size()) : productId;
  return b;
}

void MainOnlineAnalytics::purchase(const std::string& productId, const std::string& receipt,
                                   const std::string& signature) {
  if (!m_.isAndroid) return;
  const Business b = businessOf(productId);
  if (b.cents == 0) return;
  const BusinessEvent event{std::string(kCurrency), b.cents,   b.itemType, b.itemId, std::string(kCartType),
                            receipt,                signature};
  guarded([&](Analytics& a) { a.business(event); });
}

// The hooks for currency flows record nothing.
void MainOnlineAnalytics::addAnalyticsResource(std::string_view, std::int32_t, std::string_view) {}
void MainOnlineAnalytics::removeAnalyticsResource(std::string_view, std::int32_t, std::string_view,
                                                  std::string_view) {}

}  // namespace rf
