// The reserve drawer: its fill in battle look, its slides and their proportional times, the
// toggle's own memory, the tribe marks and the drawer's tap.
#include <gtest/gtest.h>

#include "../Cards/CardsFixture.h"
#include "screens/Battle/BattleClasses.h"
#include "screens/Battle/CardListBattle.h"
#include "screens/Battle/EventItem.h"
#include "engine/text/TextField.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardList.h"

namespace rf {
namespace {

// Drives a drawer built by the real clip factory through simulated frames and reads back its
// position, flags and card marks. A test calls drawer(), which marks the units alive before init
// fills the strip, then moves time on with seconds(), since a slide only progresses as frames run.
// The drawer's y runs from hiddenY, which is negative, when closed to 0 when open. Card views are
// reached as raw pointers through views(), so they are to be read again after another init.
struct DrawerTest : CardsFixture {
  DrawerTest() { registerBattleClasses(engine.clips()); }
  // The label maker is static to CardGraphics and would outlast the fixture, so it is cleared for
  // the tests that follow.
  ~DrawerTest() override { CardGraphics::eventLabelMaker() = nullptr; }
  // Reserve vikings are alive (a dead card shows its blank back).
  std::shared_ptr<CardListBattle> drawer(std::vector<std::shared_ptr<UnitCard>> reserve) {
    for (auto& u : reserve) u->alive = true;
    auto d = make<CardListBattle>("battle_card_list");
    d->init(reserve, nullptr);
    return d;
  }
  // Adding 0.5 rounds to the nearest frame before the cast cuts the fraction: 0.2 s gives 12
  // frames even if the product falls just under 12.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(DrawerTest, FillsTheStripInBattleLookInListOrderReplacingEarlierViews) {
  auto d = drawer({unit(1, "UNIT1"), unit(2, "UNIT2"), unit(1, "UNIT3")});
  auto first = d->views();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[1]->unitCard->unitType, "UNIT2");
  for (auto* v : first) EXPECT_TRUE(v->isBattle);
  auto third = unit(3, "UNIT3");
  third->alive = true;
  d->init({third}, nullptr);
  // One view and not four: a second init replaces the strip instead of adding to it. The pointers
  // in first are not used from here on.
  ASSERT_EQ(d->views().size(), 1u);
  EXPECT_EQ(d->views()[0]->unitCard->tier, 3);
  EXPECT_DOUBLE_EQ(d->cardList.columnsPerScreen(), 7);
  EXPECT_LT(d->hiddenY, 0);
  EXPECT_DOUBLE_EQ(d->y(), d->hiddenY) << "closed at creation";
  EXPECT_FALSE(d->isShown);
}

// A full slide takes 0.4 s and a partial one takes the same share of that time as the distance
// left. After 0.2 s of hiding the drawer stands at -h/2, so the following show needs only 0.2 s to
// reach 0 exactly.
TEST_F(DrawerTest, SlidesTakeTheShareOfFourTenthsLeftToGo) {
  auto d = drawer({unit()});
  const double h = -d->hiddenY;
  d->show();
  seconds(0.2);
  EXPECT_NEAR(d->y(), -h / 2, h * 0.03) << "linear";
  seconds(0.2);
  EXPECT_DOUBLE_EQ(d->y(), 0);
  // Half-way up, opening again takes half the time.
  d->hide();
  seconds(0.2);
  EXPECT_NEAR(d->y(), -h / 2, h * 0.03);
  d->show();
  seconds(0.2);
  EXPECT_DOUBLE_EQ(d->y(), 0);
  // A hide cut short by a show: the show wins.
  d->hide();
  seconds(0.1);
  d->show();
  // The cut hide had 0.3 s left to run. Waiting 0.5 s would let it drag the drawer shut again if
  // the show had not cancelled it.
  seconds(0.5);
  EXPECT_DOUBLE_EQ(d->y(), 0);
}

// Only toggle changes isShown; show and hide move the drawer and leave the flag alone. After
// toggle and hide the drawer is closed with isShown still true, so the next toggle closes it once
// more and y stays put. The rows share one drawer and depend on their order.
TEST_F(DrawerTest, ToggleActsOnTheStateItSetItself) {
  auto d = drawer({unit()});
  const struct {
    const char* step;
    double y;  // where the drawer ends: open (0) or closed (-1)
    bool shown;
  } rows[] = {
      {"toggle", 0, true}, {"hide", -1, true}, {"toggle", -1, false}, {"toggle", 0, true},
      {"show", 0, true},   {"toggle", -1, false}, {"show", 0, false}, {"toggle", 0, true},
  };
  for (const auto& r : rows) {
    const std::string step = r.step;
    if (step == "toggle") d->toggle();
    if (step == "hide") d->hide();
    if (step == "show") d->show();
    seconds(0.5);
    // The -1 in the table only stands for closed; the real closed position is read from the
    // drawer.
    EXPECT_DOUBLE_EQ(d->y(), r.y == 0 ? 0 : d->hiddenY) << step;
    EXPECT_EQ(d->isShown, r.shown) << step;
  }
}

// The tribes beat each other in a ring: UNIT1 beats UNIT2, UNIT2 beats UNIT3 and UNIT3 beats
// UNIT1. Each row also has to wipe the marks of the row before, and the enemy "-1" matches no
// tribe, which leaves three neutral cards.
TEST_F(DrawerTest, MarksEachVikingWhoseTribeBeatsTheEnemyAndHideClearsThem) {
  auto d = drawer({unit(1, "UNIT1"), unit(1, "UNIT2"), unit(1, "UNIT3")});
  const struct {
    const char* enemy;
    const char* marks[3];
  } rows[] = {
      {"UNIT2", {"good", "neutral", "neutral"}},
      {"UNIT3", {"neutral", "good", "neutral"}},
      {"UNIT1", {"neutral", "neutral", "good"}},
      {"-1", {"neutral", "neutral", "neutral"}},
  };
  for (const auto& r : rows) {
    d->toggleFactions(true, r.enemy);
    const auto views = d->views();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(views[i]->factionState(), r.marks[i]) << r.enemy << " " << i;
  }
  d->toggleFactions(true, "UNIT2");
  d->show();
  d->hide();
  // No frame runs after hide, so the marks must be gone at once and not when the slide ends.
  for (auto* v : d->views()) EXPECT_EQ(v->factionState(), "neutral");
}

TEST_F(DrawerTest, ATappedVikingBecomesTheSelectionAndTheDrawerTellsOfIt) {
  auto d = drawer({unit(), unit(), unit()});
  d->show();
  // The drawer has to be fully open before the tap point is worked out, because localToGlobal uses
  // the position of that moment.
  seconds(0.5);
  int own = 0;
  CardGraphics* heard = nullptr;
  d->on(cardEvents::CardSelected, this, "own", [&](Event& e) {
    // The target tells the drawer's own event from one a card view sends up through it; only the
    // former is counted, and it must not bubble further.
    if (e.target == d.get()) {
      ++own;
      EXPECT_FALSE(e.bubbles);
    }
  });
  d->cardList.on(cardEvents::CardSelected, this, "strip", [&](Event& e) {
    heard = dynamic_cast<CardGraphics*>(e.target);
  });
  auto* second = d->views()[1];
  const auto at = second->localToGlobal({90, 120});
  tap(at.x, at.y);
  frames(2);
  EXPECT_EQ(heard, second) << "the view's own event reaches the strip";
  EXPECT_EQ(d->selectedCard, second);
  EXPECT_EQ(own, 1);
}

TEST_F(DrawerTest, CardViewsFloatBattleLabelsOverThemselves) {
  auto d = drawer({unit()});
  auto* view = d->views()[0];
  view->addEvent("-7", "DAMAGE");
  auto* label = dynamic_cast<EventItem*>(view->getChildByName("event"));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->valueText.text(), "-7");
  EXPECT_DOUBLE_EQ(label->x(), EventItem::kX);
}

}  // namespace
}  // namespace rf
