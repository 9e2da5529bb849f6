// The scroll area of a collection strip reads the row's size from bounds kept between frames.
// After a refill, a sort, a card added and a card removed (its slide included), the size it
// reads must be the row's size measured afresh, and a drag to the far end must stop there.
#include <functional>
#include <optional>

#include "CardsFixture.h"
#include "engine/display/Stage.h"
#include "model/Player.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Cards/CardScreen.h"
#include "screens/Cards/CardSorting.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

// The box of an object and all it holds, walked anew without any kept bounds.
std::optional<Rect> measured(const DisplayObject& o) {
  std::optional<Rect> box = o.contentBounds();
  if (const auto* container = o.asContainer()) {
    for (const auto& child : container->children()) {
      if (child.get() == o.mask().get()) continue;
      if (auto b = measured(*child)) {
        const Rect r = child->transform().mapRect(*b);
        box = box ? box->united(r) : r;
      }
    }
  }
  return box;
}

double measuredWidth(const DisplayObject& o) {
  const auto b = measured(o);
  return b ? o.transform().mapRect(*b).width : 0;
}

struct StripContentSize : CardsFixture {
  Player player;
  std::shared_ptr<CardScreen> screen;

  StripContentSize() {
    player.cards = std::make_shared<CardCollection>();
    for (int i = 0; i < 45; ++i) addViking(i);
    screen = std::dynamic_pointer_cast<CardScreen>(engine.clips().make("CardScreen"));
    screen->init(player);
    engine.stage().addChild(screen);
    frames(2);
  }
  void addViking(int i) {
    auto u = unit(1 + i % 3, "UNIT" + std::to_string(1 + i % 3), i % 2 ? "BERSERKER" : "Z_DEFAULT");
    u->age = i;
    u->xp = (i * 13) % 50;
    player.cards->unitCards.push_back(u);
    if (i < 30) player.cardDeck.push_back(u->GUID);
  }
  CardList& spares() { return screen->unitCardListOther; }

  // A long drag to the left from a card's picture, and a release: the row comes to rest with
  // its end at the area's end.
  void dragToTheEnd() {
    const Point at = spares().horizontal.getChildAt(4)->localToGlobal({20, 20});
    const double x = at.x, y = at.y;
    engine.input().press(x, y);
    for (int f = 1; f <= 60; ++f) {
      engine.input().move(x - f * 100, y);
      frames(1);
    }
    engine.input().release(x - 6000, y);
    frames(120);
  }
};

TEST_F(StripContentSize, TheSizeReadFollowsEveryChangeOfTheRow) {
  struct Step {
    const char* what;
    std::function<void(StripContentSize&)> apply;
  };
  const Step steps[] = {
      {"opened", [](StripContentSize&) {}},
      {"a refill", [](StripContentSize& t) { t.screen->initUnitCards(); }},
      {"a sort", [](StripContentSize& t) { t.screen->sortingUnits.dispatch(CardSorting::kSorting); }},
      {"a card added",
       [](StripContentSize& t) {
         t.addViking(45);
         t.screen->initUnitCards(false);
       }},
      {"a card appended", [](StripContentSize& t) { t.spares().addItems({t.view()}); }},
      {"a card removed", [](StripContentSize& t) { t.spares().removeItem(3); }},
  };
  IOSScrollArea& area = spares().scrollArea;
  for (const auto& step : steps) {
    const double before = area.contentSize(0);
    step.apply(*this);
    EXPECT_DOUBLE_EQ(area.contentSize(0), measuredWidth(spares().horizontal)) << step.what << ", at once";
    frames(30);  // a removal's slide is over
    EXPECT_DOUBLE_EQ(area.contentSize(0), measuredWidth(spares().horizontal)) << step.what << ", settled";
    dragToTheEnd();
    const double range = measuredWidth(spares().horizontal) - area.areaSize(0);
    EXPECT_NEAR(spares().horizontal.x(), area.rest(0) - range, 1e-6) << step.what << " (size before " << before
                                                                      << ")";
    area.reset();
  }
}

}  // namespace
}  // namespace rf
