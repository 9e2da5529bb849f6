// Card strips: the row's layout, when a strip scrolls, removals that slide, fills that keep or
// reset the scroll, and the pick-a-card popup.
#include "CardsFixture.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Cards/CardListPopup.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

// Fills card strips with views made by cards() and reads the outcome back from the strip's row,
// scroll area and item list. A strip gets its column count through init before it is filled. The
// fill then places, names and numbers the very views passed in, so the tests can check their own
// pointers. Scroll positions are mostly set straight on the row, and slides are brought to their
// end with run().
struct CardListTest : CardsFixture {
  // The scale changes a card's width and with it the row's step: about 182.08 units at 1 and
  // 129.28 at 0.71. The cards are alike except for the GUID, which is what replaceCard goes by.
  StripItems cards(int n, double scale = 1) {
    StripItems out;
    for (int i = 0; i < n; ++i) {
      auto v = std::dynamic_pointer_cast<CardGraphics>(engine.clips().make("CardGraphics"));
      v->setScale(scale);
      v->init(unit(1));
      out.push_back(v);
    }
    return out;
  }
  // The item has to be a StripItem, since the result of the cast is used without a check.
  static double listID(const DisplayObject* item) { return dynamic_cast<const StripItem*>(item)->listID; }
};

TEST_F(CardListTest, TheRowLaysItemsOutOneWidthApart) {
  struct Case {
    double padding, scale;
    std::vector<double> xs;
  };
  // A negative padding moves the first card right by its full amount and shortens the step by
  // 0.6666 of it. With -6.6 the row starts at 6.6 and steps 182.08179 - 4.39956 = 177.68223, so
  // the third card stands at 6.6 + 2 * 177.68223 = 361.96446.
  const Case cases[] = {
      {-6.6, 1, {6.6, 184.28223, 361.96446}},
      {0, 1, {0, 182.08179, 364.16358}},
      {-3, 0.71, {3, 130.27827}},
  };
  for (const auto& c : cases) {
    auto strip = make<CardList>("CardList");
    strip->init(9, 0, c.padding, 0);
    const auto given = cards(static_cast<int>(c.xs.size()), c.scale);
    strip->initItems(given);
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_NEAR(given[i]->x(), c.xs[i], 1e-5) << c.padding << " item " << i;
      EXPECT_EQ(given[i]->name(), "item" + std::to_string(i));
      EXPECT_EQ(listID(given[i].get()), i);
    }
  }
}

TEST_F(CardListTest, AStripScrollsWhenItHoldsMoreThanItsColumnsOrIsWiderThanItsArea) {
  // Nine cards at 0.7 fit the 1280 units; at full size eight are wider, and the last would be
  // out of reach without scrolling.
  struct Case {
    int n;
    double scale;
    bool scrolls;
  };
  // Ten cards at 0.7 take about 1274.6 units and would still fit 1280, so there it is the count
  // above nine columns that turns scrolling on. Eight at full size are within the count but take
  // 1456.7 units, so there the width decides.
  for (const auto& c : {Case{9, 0.7, false}, Case{10, 0.7, true}, Case{7, 1, false}, Case{8, 1, true},
                        Case{9, 1, true}}) {
    auto strip = make<CardList>("CardList");
    strip->init(9, 0, 0, 0);
    strip->initItems(cards(c.n, c.scale));
    EXPECT_EQ(strip->scrollArea.disabled, !c.scrolls) << c.n << " at " << c.scale;
  }
  auto strip = make<CardList>("CardList");
  strip->init(9, 0, 0, 0);
  // An empty fill has no card to measure and must still leave a valid strip that does not scroll.
  strip->initItems({});
  EXPECT_TRUE(strip->scrollArea.disabled);
  EXPECT_EQ(strip->horizontal.numItems, 0);
}

TEST_F(CardListTest, ARemovalSlidesTheFollowingItemsAndRenumbers) {
  auto strip = make<CardList>("CardList");
  strip->init(9, 0, 0, 0);
  const auto given = cards(5);
  strip->initItems(given);
  const double step = strip->horizontal.itemWidth();
  // The count drops at once, while the cards behind the gap need time to close it: the fourth ends
  // at two steps and the fifth at three.
  strip->removeItem(2);
  EXPECT_EQ(strip->horizontal.numItems, 4);
  EXPECT_FALSE(strip->horizontal.mouseChildren()) << "no taps on sliding cards";
  // Taps are back within 100 ms of the removal. Positions are compared only after 220 ms in total,
  // when the slide is over.
  run(100);
  EXPECT_TRUE(strip->horizontal.mouseChildren());
  run(120);
  EXPECT_NEAR(given[3]->x(), 2 * step, 1e-9);
  EXPECT_NEAR(given[4]->x(), 3 * step, 1e-9);
  EXPECT_EQ(listID(given[3].get()), 2);
  EXPECT_EQ(listID(given[4].get()), 3);
  EXPECT_NEAR(given[1]->x(), step, 1e-9) << "items before the removed one stay";
  strip->removeItem(42);  // nobody carries it
  EXPECT_EQ(strip->horizontal.numItems, 4);
}

TEST_F(CardListTest, ARowOfPlacesMakesItsItemsAsTheyComeIntoReach) {
  auto strip = make<CardList>("CardList");
  engine.stage().addChild(strip);
  strip->init(9, 0, 0, 0);
  int made = 0;
  StripMakers makers;
  for (int i = 0; i < 40; ++i) {
    // The counter is captured by reference, so it tells how many makers the strip has really
    // called.
    makers.push_back([&] {
      ++made;
      return cards(1)[0];
    });
  }
  strip->initPlaces(makers);
  // Seven cards fill the area; the band reaches one place beyond its right edge.
  EXPECT_EQ(made, 9);
  // The count covers places without a view too, and items keeps an empty slot for each of those,
  // so an index means the same place in both.
  EXPECT_EQ(strip->horizontal.numItems, 40);
  ASSERT_EQ(strip->items.size(), 40u);
  EXPECT_EQ(strip->items[0].get(), strip->horizontal.itemAt(0));
  EXPECT_EQ(strip->items[20], nullptr);
  IOSScrollArea& area = strip->scrollArea;
  const double size = area.contentSize(0);
  EXPECT_NEAR(size, strip->horizontal.placeX(39) + strip->horizontal.itemAt(0)->width(), 1e-6)
      << "the row is as long as all its places";

  // The farthest scroll is the content's length less the area's, measured left from the rest
  // position. The row is moved there in one jump, so the places between are never in reach, and
  // one frame passes for the new ones to be made.
  strip->horizontal.setX(area.rest(0) - (size - area.areaSize(0)));  // swiped to the end
  frames(1);
  DisplayObject* last = strip->horizontal.itemAt(39);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->visible());
  EXPECT_EQ(last->name(), "item39");
  EXPECT_EQ(listID(last), 39);
  EXPECT_FALSE(strip->horizontal.itemAt(0)->visible()) << "made items that left the area are hidden";
  EXPECT_EQ(strip->horizontal.itemAt(20), nullptr) << "places swiped past quickly are made only in reach";
  EXPECT_DOUBLE_EQ(area.contentSize(0), size);
  EXPECT_LT(made, 20);

  strip->removeItem(20);  // a place not made yet
  EXPECT_EQ(strip->horizontal.numItems, 39);
  run(250);
  // Removing a place without a view still shifts those behind it: the last card keeps its view and
  // goes from number 39 to 38.
  EXPECT_EQ(strip->horizontal.itemAt(38), last);
  EXPECT_EQ(listID(last), 38);
  EXPECT_NEAR(last->x(), strip->horizontal.placeX(38), 1e-9);
}

TEST_F(CardListTest, OnlyTheLastRemovalStopsScrollingAndBringsTheRowHome) {
  auto strip = make<CardList>("CardList");
  strip->init(9, 0, 0, 0);
  strip->initItems(cards(12));
  auto empty = count(strip->horizontal, {stripEvents::Empty});
  strip->horizontal.setX(-700);
  // No time passes between these removals, so each one finds a card numbered 0 only because
  // renumbering does not wait for the slide. With one card left the strip could fit its area, yet
  // scrolling and position stay as they were.
  for (int left = 12; left > 1; --left) strip->removeItem(0);
  EXPECT_FALSE(strip->scrollArea.disabled);
  EXPECT_EQ(strip->horizontal.x(), -700);
  strip->removeItem(0);
  run(250);
  EXPECT_EQ(strip->horizontal.x(), 0);
  EXPECT_EQ(empty->count, 1);
}

TEST_F(CardListTest, AFillWithoutResetKeepsTheScrollUnlessScrollingEnds) {
  auto strip = make<CardList>("CardList");
  strip->init(9, 0, 0, 0);
  strip->initItems(cards(20));
  strip->horizontal.setX(-1500);  // swiped to the end
  // The last argument set to false asks the fill to keep the scroll; left out, as further down,
  // the row goes back to 0.
  strip->initItems(cards(20), -1, false);
  EXPECT_EQ(strip->horizontal.x(), -1500);
  strip->initItems(cards(3), -1, false);
  EXPECT_TRUE(strip->scrollArea.disabled);
  EXPECT_EQ(strip->horizontal.x(), 0) << "three cards that no longer scroll are not left off stage";
  strip->initItems(cards(20));
  strip->horizontal.setX(-900);
  strip->initItems(cards(20));
  EXPECT_EQ(strip->horizontal.x(), 0);
}

TEST_F(CardListTest, AppendingCountsAddedCardsAndKeepsOnlyTheNewItems) {
  auto strip = make<CardList>("CardList");
  strip->init(3, 0, 0, 0);
  strip->initItems(cards(3));
  EXPECT_TRUE(strip->scrollArea.disabled);
  const auto more = cards(1);
  // Three cards fill the three columns exactly, and one more makes four. The added batch alone
  // would not scroll, so the running total has to be what is compared, and it also gives the new
  // card its name, item3.
  strip->addItems(more);
  EXPECT_EQ(strip->numCardsAdded, 4u);
  EXPECT_EQ(strip->items, more);
  EXPECT_FALSE(strip->scrollArea.disabled) << "the whole count decides";
  EXPECT_EQ(more[0]->name(), "item3");
  // Leaving the stage empties the strip's item list.
  engine.stage().removeChild(strip.get());
  EXPECT_TRUE(strip->items.empty());
}

TEST_F(CardListTest, ReplaceAndRefreshRedrawTheCardViews) {
  auto strip = make<CardList>("CardList");
  strip->init(9, 0, 0, 0);
  const auto given = cards(2);
  strip->initItems(given);
  auto* second = dynamic_cast<CardGraphics*>(given[1].get());
  auto replacement = unit(2, "UNIT3");
  replacement->unitName = "Astrid";
  // The view is found by the GUID of the card it shows and stays the same object; only its record
  // is exchanged, so the pointer taken above remains good.
  strip->replaceCard(second->card->GUID, replacement);
  EXPECT_EQ(second->nameText.text(), "Astrid");
  EXPECT_EQ(second->cardFrame.currentFrame(), 2);
  // An unknown GUID changes nothing. Had this card got in, the name read at the end would be
  // Hrafn.
  strip->replaceCard("NOBODY", unit(3));
  replacement->unitName = "Ylva";
  strip->refreshCards();
  EXPECT_EQ(second->nameText.text(), "Ylva");
}

TEST_F(CardListTest, OtherStripsStartEveryFillFromTheBeginning) {
  auto medium = make<CardListMedium>("CardListMedium");
  medium->init(4, 0, -6.6, 0, 597, 264, 0.8);
  medium->initItems(cards(8));
  EXPECT_FALSE(medium->scrollArea.disabled);
  medium->horizontal.setX(-300);
  // This fill passes no reset flag, and the row returns to 0 although the eight cards still
  // scroll.
  medium->initItems(cards(8));
  EXPECT_EQ(medium->horizontal.x(), 0);
  auto reveal = make<CardListEvent>("CardListEvent");
  reveal->init(5, 0, 0, 0, 901, 360);
  reveal->initItems(cards(5));
  EXPECT_TRUE(reveal->scrollArea.disabled);
  // Unlike CardList, this strip does not list its cards in items after a fill.
  EXPECT_TRUE(reveal->items.empty());
}

TEST_F(CardListTest, APickedCardIsThePopupsSelection) {
  // Seven and eight stand on the two sides of the limit above which the arrow for more cards
  // shows.
  for (int n : {7, 8}) {
    auto popup = make<CardListPopup>("CardListPopup");
    const auto given = cards(n);
    popup->init(given);
    EXPECT_EQ(popup->arrowMore.visible(), n > 7) << n;
    EXPECT_NEAR(popup->cardList.x(), 5.28, 1e-9);
    auto picked = count(*popup, {popupEvents::PopupSelected});
    // The card itself sends the event; the popup answers with one of its own and keeps a pointer
    // to that same view.
    given[2]->dispatch(cardEvents::CardSelected, true);
    EXPECT_EQ(picked->count, 1);
    EXPECT_EQ(popup->selectedCard, given[2].get());
  }
}

TEST_F(CardListTest, ATapOnAStripCardSelectsItAndADragDoesNot) {
  auto strip = make<CardList>("CardList");
  strip->init(3, 0, 0, 0, 600, 290);
  const auto given = cards(8);
  strip->initItems(given);
  auto hits = count(*strip, {cardEvents::CardSelected});
  tap(100, 100);
  EXPECT_EQ(hits->count, 1);
  engine.input().press(400, 100);
  // The drag goes left in twenty moves of 10 units with 25 ms between them, 200 units in all, so
  // the strip sees a gradual swipe. The check on the row asks for just over half of that distance.
  for (int i = 1; i <= 20; ++i) {
    engine.input().move(400 - i * 10, 100);
    run(25);
  }
  engine.input().release(200, 100);
  EXPECT_EQ(hits->count, 1) << "a swipe is no tap";
  EXPECT_LT(strip->horizontal.x(), -100);
}

}  // namespace
}  // namespace rf
