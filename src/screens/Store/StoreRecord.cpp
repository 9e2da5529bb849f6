/*
 * Turns a billing product into a store record by reading kind and pack number out of its id. The
 * amount is computed from the game rules, not taken from the product.
 */
#include "screens/Store/StoreRecord.h"

#include <cmath>

#include "core/Numbers.h"
#include "model/rules/GAMERULES.h"

namespace rf::store {
namespace {

constexpr double kRoundAbove = 100;
constexpr double kTens = 10;
constexpr double kHundreds = 100;

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Counts above 100 are rounded again to the nearest 10.
double roundCount(double v) {
  // Rounding happens twice: 104.5 becomes 105, then 10.5 tens become 11, giving 110.
  const double r = roundHalfUp(v);
  return r > kRoundAbove ? roundHalfUp(r / kTens) * kTens : r;
}

}  // namespace

// Only the first digit from 1 to 9 counts, so "pack12" gives 1; 0 means none was found.
int packNumber(std::string_view id) {
  for (char c : id) {
    if (c >= '1' && c <= '9') return c - '0';
  }
  return 0;
}

std::string_view kindOf(std::string_view id) {
  if (has(id, "gold")) return kGold;
  if (has(id, "crystal")) return kCrystals;
  if (has(id, "card")) return kCards;
  return {};
}

double quantityOf(std::string_view kind, int pack) {
  const auto& ratios = GAMERULES::STORE_RATIO;
  if (pack < 1 || pack > static_cast<int>(ratios.size())) return 0;
  const double r = ratios[static_cast<std::size_t>(pack - 1)];
  if (kind == kCrystals) return roundCount(GAMERULES::STORE_CRYSTALS * r);
  if (kind == kCards) return roundCount(GAMERULES::STORE_CARDS * r);
  // Gold goes to the nearest hundred: 1250 becomes 12.5, then 13, then 1300.
  if (kind == kGold) return roundHalfUp(GAMERULES::STORE_GOLD * r / kHundreds) * kHundreds;
  return 0;
}

std::string formatTitle(const std::string& title) {
  const auto at = title.find('(');
  if (at == std::string::npos) return title;
  // Also drops the character before the bracket, normally a space: "Pile (Game)" becomes "Pile". A
  // leading bracket leaves an empty title.
  return title.substr(0, at == 0 ? 0 : at - 1);
}

std::optional<StoreRecord> makeRecord(const BillingProduct& product) {
  StoreRecord r;
  r.productItem = product;
  r.itemIndex = packNumber(product.id);
  r.formattedTitle = formatTitle(product.title);
  r.priceString = product.price;
  r.quantity = quantityOf(kindOf(product.id), r.itemIndex);
  // An id without a known kind, or with a pack number outside the ratio table, yields no record.
  if (kindOf(product.id).empty() || r.quantity <= 0) return std::nullopt;
  return r;
}

}  // namespace rf::store
