// What a reported product becomes in the store: its slot, its shown title and what it grants.
#include <gtest/gtest.h>

#include "screens/Store/StoreRecord.h"

namespace rf {
namespace {

TEST(StoreRecordTest, EachPackGrantsItsShareOfTheRuleBook) {
  struct Case {
    const char* id;
    double quantity;
  } cases[] = {
      {"brakmoor_crystal1", 40},  {"brakmoor_crystal2", 96},   {"brakmoor_crystal5", 800},
      {"brakmoor_cards1", 12},    {"brakmoor_cards2", 29},     {"brakmoor_cards5", 240},
      {"brakmoor_gold2", 9600},   {"brakmoor_gold4", 32000},   {"brakmoor_gold5", 80000},
  };
  for (const auto& c : cases) {
    auto record = store::makeRecord({c.id, "Pack", "1,99 EUR"});
    ASSERT_TRUE(record) << c.id;
    EXPECT_EQ(record->quantity, c.quantity) << c.id;
    EXPECT_EQ(record->itemIndex, store::packNumber(c.id)) << c.id;
    EXPECT_EQ(record->priceString, "1,99 EUR");
  }
  // A product of no kind, or of no pack, is refused.
  EXPECT_FALSE(store::makeRecord({"brakmoor_potion1", "Potion", "1"}));
  EXPECT_FALSE(store::makeRecord({"brakmoor_gold9", "Gold", "1"}));
  EXPECT_EQ(store::kindOf("brakmoor_gold_crystal1"), store::kGold) << "gold is tested first";
}

TEST(StoreRecordTest, ABracketedTailIsDroppedWithTheBlankBeforeIt) {
  struct Case {
    const char* title;
    const char* shown;
  } cases[] = {{"Sack of gold (Runefell)", "Sack of gold"}, {"Sack of gold", "Sack of gold"}, {"(Runefell)", ""}};
  for (const auto& c : cases) EXPECT_EQ(store::formatTitle(c.title), c.shown) << c.title;
}

}  // namespace
}  // namespace rf
