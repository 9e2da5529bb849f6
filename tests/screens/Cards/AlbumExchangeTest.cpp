// The card album's rows and slots, and the exchange screen's choice of four spares.
#include "CardsFixture.h"
#include "model/AlbumAchievements.h"
#include "model/Player.h"
#include "screens/Cards/AlbumScreen.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Cards/CardListExchange.h"
#include "ui/Tabs/TabsTiers.h"

namespace rf {
namespace {

// Feeds known card counts and offers into the album and exchange screens and checks what their
// rows, slots and lists make of them. The album reads counters from the player under keys joined
// from tier, unit and kind, such as TIER1_UNIT1_ROGUE, which collect() writes before init. The
// exchange moves cards between an offer and a selection in answer to bubbling CardSelected events.
// The achievements object is created in the constructor because collect() and the album both reach
// through its pointer.
struct AlbumExchangeTest : CardsFixture {
  Player player;
  AlbumExchangeTest() { player.albumAchievements = std::make_shared<AlbumAchievements>(); }
  void collect(const char* name, std::uint32_t n) { player.albumAchievements->set(name, n); }
  static std::string text(AlbumItem& slot) { return slot.collectedBox.child<TextField>("textValue").text(); }
};

// Ten default cards meet the first target of 10, so the slot starts again towards the next one and
// reads "0/15", while nine read "9/10". UNIT1 has ten defaults and two of each other kind, which
// makes two complete sets. UNIT2 has no other kinds, so its ROGUE slot hides the count and shows
// the back.
TEST_F(AlbumExchangeTest, SlotsShowProgressTowardsTheNextTargetAndRowsCountSets) {
  auto album = make<AlbumScreen>("AlbumScreen");
  collect("TIER1_UNIT1_Z_DEFAULT", 10);
  for (const char* kind : {"BERSERKER", "CHIEFTAIN", "SHAMAN", "ROGUE"}) {
    collect(("TIER1_UNIT1_" + std::string(kind)).c_str(), 2);
  }
  collect("TIER1_UNIT2_Z_DEFAULT", 9);
  album->init(player);
  auto& full = album->row("UNIT1");
  EXPECT_EQ(text(full.slot("Z_DEFAULT")), "0/15");
  EXPECT_EQ(full.ALL, 2u);
  // Every complete set is a level of its own (a target of 1 held as 1), so two sets read 0/1.
  EXPECT_EQ(full.child<MovieClip>("allItem").child<TextField>("textValue").text(), "0/1");
  EXPECT_TRUE(full.slot("ROGUE").numTotal);
  EXPECT_FALSE(full.slot("ROGUE").cardGfx.blankBg.visible());
  auto& some = album->row("UNIT2");
  EXPECT_EQ(text(some.slot("Z_DEFAULT")), "9/10");
  EXPECT_FALSE(some.slot("ROGUE").collectedBox.visible());
  EXPECT_TRUE(some.slot("ROGUE").cardGfx.blankBg.visible()) << "never collected: the card's back";
  auto& none = album->row("UNIT3");
  EXPECT_EQ(none.child<MovieClip>("allItem").child<TextField>("textValue").text(), "0/1");
  // Another tier reads its own counters.
  album->cardType.selectedType = 2;
  // Setting selectedType alone does not move the album; the "UPDATE" event makes it take up the
  // tier. The counters above were written for tier 1 only, so the same slot now totals zero.
  album->cardType.dispatch("UPDATE");
  EXPECT_EQ(album->selectedTier, 2u);
  EXPECT_FALSE(album->row("UNIT1").slot("Z_DEFAULT").numTotal);
  // New cards count towards the album check without touching the counters.
  auto& counting = *make<AlbumItems>("AlbumItems");
  auto fresh = unit(1, "UNIT3", "SHAMAN");
  fresh->TYPE = "UNIT";
  // Only the first card fits tier 1 and UNIT3; the tier 2 card leaves the count at 1. The result
  // lives in the row's own SHAMAN field, and the player's stored counter stays 0.
  counting.countCards(1, "UNIT3", player, {fresh, unit(2, "UNIT3", "SHAMAN")});
  EXPECT_EQ(counting.SHAMAN, 1u);
  EXPECT_EQ(player.albumAchievements->get("TIER1_UNIT3_SHAMAN"), 0u);
}

TEST_F(AlbumExchangeTest, TheExchangeTakesFourSparesAndGivesThemBack) {
  auto exchange = make<CardListExchange>("CardListExchange");
  StripItems offer;
  for (int i = 0; i < 6; ++i) {
    auto v = view();
    auto u = unit(1);
    // The first two cards are restored ones, and taps take cards from the front, so both end up in
    // the selection.
    u->isRestored = i < 2;
    v->init(u);
    offer.push_back(v);
  }
  exchange->init(offer, &player);
  // Child 0 is looked up anew on each tap, because a chosen card leaves the strip and the next one
  // takes its place. The event bubbles, since the view itself is the sender and the exchange has
  // to hear it from above.
  auto tapFirst = [&] {
    exchange->cardList.horizontal.getChildAt(0)->dispatch(cardEvents::CardSelected, true);
  };
  // Six cards less four leaves two in the offer. The fifth tap finds the selection full and must
  // neither take a card nor push one out.
  for (int i = 0; i < 5; ++i) tapFirst();
  ASSERT_EQ(exchange->selectedCards.size(), 4u) << "a fifth tap does nothing";
  EXPECT_EQ(exchange->allCards.size(), 2u);
  EXPECT_TRUE(exchange->isRestored) << "two of the four were restored";
  EXPECT_EQ(exchange->exchangeBtn.currentFrame(), 2);
  EXPECT_FALSE(exchange->cardsPlaced.slots[3]->visible()) << "the slot fills when its card lands";
  // The lists change at the tap, but the picture follows by a flight; 30 frames are enough for it
  // to land, fill the slot and leave animatingCards empty.
  frames(30);
  EXPECT_TRUE(exchange->cardsPlaced.slots[3]->visible());
  EXPECT_TRUE(exchange->animatingCards.empty());
  // The GUID is copied before the tap, as the entry is removed from selectedCards by it. Slot 1
  // belongs to selectedCards[1].
  const std::string back = exchange->selectedCards[1]->GUID;
  exchange->cardsPlaced.slots[1]->dispatch(cardEvents::CardSelected, true);
  EXPECT_EQ(exchange->selectedCards.size(), 3u);
  auto* front = dynamic_cast<CardGraphics*>(exchange->allCards.front().get());
  EXPECT_EQ(front->card->GUID, back) << "given back to the front of the offer";
  // The button shows frame 2 only with four cards chosen, so dropping to three puts it back on
  // frame 1.
  EXPECT_EQ(exchange->exchangeBtn.currentFrame(), 1);
}

}  // namespace
}  // namespace rf
