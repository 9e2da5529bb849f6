#pragma once
// One pack of the store as the billing service reports it, with what the game grants for it: the
// pack number picks its slot and its share of the rule book's base amounts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Billing.h"

namespace rf {

struct StoreRecord {
  BillingProduct productItem;
  int itemIndex = 0;  // 1 to 5
  std::string formattedTitle;
  std::string priceString;
  double quantity = 0;
};

namespace store {
inline constexpr std::string_view kGold = "GOLD";
inline constexpr std::string_view kCards = "CARDS";
inline constexpr std::string_view kCrystals = "CRYSTALS";

// The pack number: the first digit 1 to 9 of the id, or 0.
int packNumber(std::string_view productId);
// The kind of a reported product ("GOLD", "CRYSTALS", "CARDS"), tested in that order; empty when
// none fits.
std::string_view kindOf(std::string_view productId);
// What pack n of a kind grants, or 0.
double quantityOf(std::string_view kind, int pack);
// The title without a bracketed tail and the blank before it.
std::string formatTitle(const std::string& title);
std::optional<StoreRecord> makeRecord(const BillingProduct& product);
}  // namespace store

}  // namespace rf
