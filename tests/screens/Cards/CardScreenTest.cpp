// The card collection: sorting, the two unit strips, the deck stored only when complete, swap
// moves (also when the screen closes mid-flight), boosters moving between vikings, chests.
#include "CardsFixture.h"
#include "model/Player.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Cards/CardScreen.h"
#include "screens/Cards/CardSorting.h"
#include "screens/Cards/ChestGraphics.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

namespace ev = cardScreenEvents;

// Drives the card collection screen against a Player whose cards and deck the test fills first.
// own() makes the vikings and open() builds the screen on them. Taps are then sent straight to
// buttons and card views, and flights are waited out with run(). The screen writes a finished deck
// back into the same Player, so the tests compare player.cardDeck with what the strips and labels
// show.
struct CardScreenTest : CardsFixture {
  Player player;
  std::shared_ptr<CardScreen> screen;

  // `n` vikings, the first `deck` of them in the deck; the newest last.
  void own(int n, int deck = 30) {
    // A new collection and an emptied deck let a test call this again for its next case.
    player.cards = std::make_shared<CardCollection>();
    player.cardDeck.clear();
    for (int i = 0; i < n; ++i) {
      // Tier and type run through 1, 2, 3 together, and the age equals the index. A higher age
      // counts as newer, so under DATE the deck strip of a full deck starts with index 29.
      auto u = unit(1 + i % 3, "UNIT" + std::to_string(1 + i % 3));
      u->age = i;
      player.cards->unitCards.push_back(u);
      if (i < deck) player.cardDeck.push_back(u->GUID);
    }
  }
  void open(std::string_view sort = "") {
    // With no sort given the screen falls back to DATE. Tests that need listeners or a checked box
    // in place before init build the screen themselves.
    screen = std::dynamic_pointer_cast<CardScreen>(engine.clips().make("CardScreen"));
    screen->init(player, sort);
    engine.stage().addChild(screen);
  }
  // The row's children are the views made so far. On a long strip they are fewer than its places,
  // so an index here is not a place number; itemAt serves for that.
  static std::vector<CardGraphics*> strip(CardList& list) {
    std::vector<CardGraphics*> out;
    for (const auto& c : list.horizontal.children()) out.push_back(dynamic_cast<CardGraphics*>(c.get()));
    return out;
  }
  static void select(DisplayObject& view) { view.dispatch(cardEvents::CardSelected, true); }
  // The event goes directly to the button, past the pointer input and its hit test, so the
  // button's place on the stage does not matter.
  void press(DisplayObject& o) {
    MouseEvent down{events::MouseDown, Point{}};
    o.dispatch(down);
  }
};

TEST_F(CardScreenTest, ButtonsAnswerByTheNumberOfVikings) {
  struct Case {
    int units;
    bool swapDim, exchangeDim;
    std::string_view swapEvent, exchangeEvent;
  };
  // Thirty vikings fill the deck and leave nobody to swap. Three spares allow swapping but not
  // exchanging, and the fourth, at 34, opens the exchange. A dimmed button still answers, with an
  // event asking for more cards.
  const Case cases[] = {
      {30, true, true, ev::MoreCardsSwap, ev::MoreCardsExchange},
      {33, false, true, "", ev::MoreCardsExchange},
      {34, false, false, "", ev::BeginExchange},
  };
  for (const auto& c : cases) {
    own(c.units);
    open();
    EXPECT_EQ(screen->swapBtn.child("tint").visible(), c.swapDim) << c.units;
    EXPECT_EQ(screen->exchangeBtn.child("tint").visible(), c.exchangeDim) << c.units;
    auto heard = count(*screen, {ev::MoreCardsSwap, ev::MoreCardsExchange, ev::BeginExchange});
    press(screen->exchangeBtn);
    EXPECT_EQ(heard->order.back(), c.exchangeEvent);
    press(screen->swapBtn);
    // Swap mode starts exactly in the cases where no refusal is expected.
    EXPECT_EQ(screen->swapActive, c.swapEvent.empty());
    if (!c.swapEvent.empty()) {
      EXPECT_EQ(heard->order.back(), c.swapEvent);
    }
    engine.stage().removeChild(screen.get());
  }
}

TEST_F(CardScreenTest, SortsOrderByTheirKeys) {
  // The three records differ in each sort key, so no order below depends on how ties are settled.
  auto a = unit(1, "UNIT2", "SHAMAN"), b = unit(3, "UNIT1"), c = unit(2, "UNIT3", "BERSERKER");
  a->age = 5, b->age = 9, c->age = 1;
  a->xp = 300, b->xp = 10, c->xp = 50;
  a->deadCount = 0, b->deadCount = 1, c->deadCount = 3;
  struct Case {
    std::string sort;
    std::vector<std::shared_ptr<UnitCard>> order;
  };
  // DATE, TIER, LEVEL and CURE put the highest value first, by age, tier, xp and deadCount. TYPE
  // and PROFESSION go up the alphabet, so Z_DEFAULT comes last.
  const Case cases[] = {
      {"DATE", {b, a, c}},  {"TYPE", {b, a, c}},       {"TIER", {b, c, a}},
      {"LEVEL", {a, c, b}}, {"PROFESSION", {c, a, b}}, {"CURE", {c, b, a}},
  };
  for (const auto& k : cases) {
    // sortUnits reorders the vector it is given, so each case starts from a new one.
    std::vector<std::shared_ptr<UnitCard>> units = {a, b, c};
    CardScreen::sortUnits(units, k.sort);
    EXPECT_EQ(units, k.order) << k.sort;
  }
}

TEST_F(CardScreenTest, TheDeckAndTheSparesFillTheirStrips) {
  own(33);
  // The flag is set before the screen opens, because the strips are filled from the records then.
  // Index 31 is one of the three spares, 30 to 32.
  player.cards->unitCards[31]->hidden = true;
  open();
  EXPECT_EQ(screen->unitCardList.horizontal.numItems, 30);
  EXPECT_EQ(screen->unitCardListOther.horizontal.numItems, 2) << "the hidden spare is left out";
  EXPECT_EQ(strip(screen->unitCardListOther)[0]->tintStrength(), CardScreen::kSpareTint);
  EXPECT_EQ(strip(screen->unitCardList)[0]->tintStrength(), 0);
  EXPECT_EQ(strip(screen->unitCardList)[0]->card, player.cards->unitCards[29]) << "DATE lists the newest first";
  // No translations are loaded in this test, so the label shows its key in front of the count.
  EXPECT_EQ(screen->selectText.text(), "#battle_deck (30/30)");
  EXPECT_EQ(screen->unitSort, "DATE");
}

TEST_F(CardScreenTest, AStoredSortIsShownAndPressesMoveOn) {
  // The texts are loaded before the screen opens so that its first label already finds them. They
  // are global and last until the fixture resets LangTool.
  LangTool::load(R"(<translations><expr id="#sort_level">Level</expr>)"
                 R"(<expr id="#sort_profession">Profession</expr></translations>)");
  own(3, 3);
  open("LEVEL");
  auto& shown = screen->sortingUnits.child<MovieClip>("type").child<TextField>("textValue");
  EXPECT_EQ(screen->sortingUnits.selectedType, "LEVEL");
  EXPECT_EQ(shown.text(), "Level");
  auto updated = count(*screen, {ev::SortUpdated});
  press(screen->sortingUnits);
  EXPECT_EQ(screen->unitSort, "PROFESSION");
  EXPECT_EQ(shown.text(), "Profession");
  EXPECT_EQ(updated->count, 1);
}

TEST_F(CardScreenTest, ASwapStoresTheDeckOnlyWhenItIsCompleteAgain) {
  own(32);
  // This is a copy, so it keeps the old deck for comparison whatever the screen writes later.
  const auto stored = player.cardDeck;
  open();
  auto saved = count(*screen, {ev::CardsSaved});
  press(screen->swapBtn);
  ASSERT_TRUE(screen->swapActive);
  for (auto* v : strip(screen->unitCardListOther)) EXPECT_FALSE(v->swappable) << "the deck is full";
  for (auto* v : strip(screen->unitCardList)) EXPECT_TRUE(v->swappable);

  // Taking a viking out is allowed at 30. The tap on the same strip straight after must be
  // ignored, or the count below would be 28 and not 29.
  select(*strip(screen->unitCardList)[0]);
  EXPECT_TRUE(screen->swapAnimating);
  select(*strip(screen->unitCardList)[0]);  // a second tap while one flies does nothing
  run(250);
  EXPECT_FALSE(screen->swapAnimating);
  EXPECT_EQ(screen->selectText.text(), "#battle_deck (29/30)");
  EXPECT_EQ(player.cardDeck, stored) << "29 is not stored";
  EXPECT_EQ(saved->count, 0);
  EXPECT_EQ(screen->unitCardListOther.horizontal.numItems, 3);
  for (auto* v : strip(screen->unitCardListOther)) EXPECT_TRUE(v->swappable);

  // With 29 in the deck, any of the three spares would complete it. The GUID is copied out first,
  // so the later check does not need this view.
  auto* incoming = strip(screen->unitCardListOther)[2];
  const std::string guid = incoming->card->GUID;
  select(*incoming);
  run(250);
  EXPECT_EQ(saved->count, 1);
  EXPECT_EQ(player.cardDeck.size(), 30u);
  EXPECT_NE(std::find(player.cardDeck.begin(), player.cardDeck.end(), guid), player.cardDeck.end());
  EXPECT_EQ(player.cardDeck, screen->getSelectedUnits()) << "stored in the screen's order";
}

TEST_F(CardScreenTest, AHundredsStrongCollectionMakesTheViewsInReachWithTheScreensState) {
  own(300);
  open();
  // The deck and the 270 spares each make views only around their visible part, which keeps the
  // total far below the number of vikings.
  EXPECT_LT(screen->unitCardsGraphics.size(), 40u) << "a screenful, not 300";
  EXPECT_EQ(screen->getSelectedUnits().size(), 30u) << "the marks of views not made yet count";
  EXPECT_EQ(screen->selectText.text(), "#battle_deck (30/30)");
  press(screen->swapBtn);
  CardList& spares = screen->unitCardListOther;
  // The end is worked out again on each call, because the strip grows by one place when a viking
  // leaves the deck.
  auto swipeToTheEnd = [&] {
    IOSScrollArea& area = spares.scrollArea;
    spares.horizontal.setX(area.rest(0) - (area.contentSize(0) - area.areaSize(0)));
    frames(1);
  };
  swipeToTheEnd();
  // The 270 spares take places 0 to 269. After the move below there are 271, and the last place is
  // 270.
  auto* last = dynamic_cast<CardGraphics*>(spares.horizontal.itemAt(269));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->card, player.cards->unitCards[30]) << "DATE lists the oldest spare last";
  EXPECT_EQ(last->tintStrength(), CardScreen::kSpareTint);
  EXPECT_FALSE(last->swappable) << "the deck is full";

  select(*strip(screen->unitCardList)[0]);  // one leaves the deck
  run(250);
  swipeToTheEnd();
  last = dynamic_cast<CardGraphics*>(spares.horizontal.itemAt(270));
  ASSERT_NE(last, nullptr);
  // This view may be made long after swap mode began, so it has to pick up the current state: with
  // a gap in the deck, a spare can move in.
  EXPECT_TRUE(last->swappable);
  EXPECT_EQ(last->swapArrow.rotation(), 0) << "up, into the deck";
  EXPECT_LT(screen->unitCardsGraphics.size(), 80u);
}

TEST_F(CardScreenTest, ClosingMidFlightLandsTheMoveFirst) {
  own(31);
  open();
  press(screen->swapBtn);
  select(*strip(screen->unitCardList)[0]);
  // The first flight has to land before the next tap, since taps during a flight are ignored.
  run(250);
  const std::string guid = strip(screen->unitCardListOther)[0]->card->GUID;
  select(*strip(screen->unitCardListOther)[0]);
  // At 100 ms the second card is still on its way. Taking the screen off the stage must finish the
  // move at once; that brings the deck back to 30, so it can be stored.
  run(100);
  engine.stage().removeChild(screen.get());  // the back key, before the closing save
  EXPECT_FALSE(screen->swapAnimating);
  EXPECT_NE(std::find(player.cardDeck.begin(), player.cardDeck.end(), guid), player.cardDeck.end());
}

TEST_F(CardScreenTest, ASortAfterAnUnfinishedSwapCountsTheStoredDeck) {
  own(32);
  open();
  press(screen->swapBtn);
  select(*strip(screen->unitCardList)[0]);
  run(250);
  EXPECT_EQ(screen->selectText.text(), "#battle_deck (29/30)");
  press(screen->swapBtn);  // leave swap mode; the sort takes taps again
  // Sorting fills the strips anew from the player's stored deck. The 29 were never stored, so the
  // viking taken out is back and the label reads 30 again.
  press(screen->sortingUnits);
  EXPECT_EQ(screen->selectText.text(), "#battle_deck (30/30)");
  EXPECT_EQ(screen->unitCardList.horizontal.numItems, 30);
}

TEST_F(CardScreenTest, ABoosterMovesAndBothVikingsShowIt) {
  own(3, 3);
  auto first = player.cards->unitCards[0], second = player.cards->unitCards[1];
  // The link is kept on both sides: the booster names the viking's GUID and the viking points to
  // the booster. Setting only one would start the test from a state in which they disagree.
  auto b = booster("ATK", 1, first->GUID);
  first->boosterCard = b;
  player.cards->boosterCards.push_back(b);
  screen = std::dynamic_pointer_cast<CardScreen>(engine.clips().make("CardScreen"));
  engine.stage().addChild(screen);
  // The box is checked before init, so the booster views are there when the screen has been
  // filled.
  screen->boosterBox.setChecked(true);
  screen->init(player);
  // The view is looked up by its record on each use, so no pointer is held across a change of the
  // strip. A viking without a view gives null.
  auto viewOf = [&](const std::shared_ptr<UnitCard>& u) {
    for (auto* v : strip(screen->unitCardList))
      if (v->card == u) return v;
    // The cast gives both returns the same type, which the lambda needs to deduce its result.
    return static_cast<CardGraphics*>(nullptr);
  };
  EXPECT_TRUE(viewOf(first)->boostedCard.visible());
  ASSERT_EQ(screen->boosterCards.size(), 1u);
  // The first tap picks the booster and starts boost mode; the tap on a viking then hands it over
  // and ends the mode.
  select(*screen->boosterCards[0]);
  EXPECT_TRUE(screen->isBoosting);
  select(*viewOf(second));
  EXPECT_FALSE(screen->isBoosting);
  EXPECT_EQ(second->boosterCard, b);
  EXPECT_EQ(first->boosterCard, nullptr);
  EXPECT_EQ(b->boostedCardID, second->GUID);
  EXPECT_TRUE(viewOf(second)->boostedCard.visible());
  EXPECT_FALSE(viewOf(first)->boostedCard.visible()) << "the viking it left is redrawn too";

  select(*screen->boosterCards[0]);
  select(*screen->boosterCards[0]);  // the chosen one again: boost mode ends, strip kept
  EXPECT_FALSE(screen->isBoosting);
  select(*screen->boosterCards[0]);
  select(*viewOf(second));  // the holder of the chosen booster: detached
  EXPECT_EQ(second->boosterCard, nullptr);
  // The text -1 marks a booster that nobody holds.
  EXPECT_EQ(b->boostedCardID, "-1");
}

TEST_F(CardScreenTest, ChestsAndTheFirstVisitEvents) {
  // These are a full deck and 31 spares, enough for both deck events to be sent.
  own(61);
  auto chest = std::make_shared<ChestCard>();
  chest->tier = 1;
  player.cards->chestCards.push_back(chest);
  screen = std::dynamic_pointer_cast<CardScreen>(engine.clips().make("CardScreen"));
  // The listener is attached before init, since the events are sent while the screen is being set
  // up and would be missed after open().
  auto heard = count(*screen, {ev::DeckReady, ev::DeckMany, ev::ChestFound, ev::ChestSelected, ev::EditCard});
  screen->init(player);
  engine.stage().addChild(screen);
  EXPECT_EQ(heard->order, (std::vector<std::string>{"CHEST_FOUND", "DECK_READY", "DECK_MANY"}));
  select(*screen->chestCards[0]);
  EXPECT_EQ(screen->selectedChest, chest);
  // Outside swap and boost mode, a tap on a viking asks to edit it and remembers the tapped view.
  select(*strip(screen->unitCardList)[3]);
  EXPECT_EQ(heard->order.back(), "EDIT_CARD");
  EXPECT_EQ(screen->selectedCard, strip(screen->unitCardList)[3]);
}

}  // namespace
}  // namespace rf
