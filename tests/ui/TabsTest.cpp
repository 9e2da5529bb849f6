/*
 * Presses tab bars on the stage and checks which tab is marked and how often the bar reports a
 * change. The bars differ in their rules: Tabs only reports and leaves the marking to its owner,
 * TabsStore and TabsTiers select by themselves and stay quiet on the chosen item, and TabsVikings
 * reports every press. Words must be loaded before a bar is initialised, since the labels are
 * looked up from the keys; the fixture does this. Counters are placed on the bar to count its
 * events and on the stage to show that they do not bubble.
 */
#include "KitFixture.h"
#include "ui/Tabs/Tabs.h"
#include "ui/Tabs/TabsStore.h"
#include "ui/Tabs/TabsTiers.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

// The ids are lower case with a leading #, while the tests pass upper-case keys. There is no entry
// for TILES, so that key comes out unchanged as its own label.
constexpr const char* kWords = R"(<?xml version="1.0" encoding="utf-8"?>
<translations>
  <expr id="#mining">Mining</expr>
  <expr id="#raiding">Raiding</expr>
  <expr id="#cards">Cards</expr>
  <expr id="#crystals">Crystals</expr>
  <expr id="#gold">Gold</expr>
  <expr id="#viking">Viking</expr>
  <expr id="#xp">XP</expr>
</translations>)";

// The words are loaded into shared static state, so the destructor has to reset them or they would
// still be there for the next test.
struct TabsTest : KitFixture {
  TabsTest() { LangTool::load(kWords); }
  ~TabsTest() override { LangTool::reset(); }
  void press(DisplayObject& tab) {
    // Bounds are taken in stage coordinates because tap() works on the stage; the centre keeps the
    // tap clear of the edges.
    Rect r = tab.getBounds(&engine.stage());
    tap(r.x + r.width / 2, r.y + r.height / 2);
  }
};

TEST_F(TabsTest, TheTwoTabBarMarksTheDefaultAndHearsOnlyTheOther) {
  auto bar = make<Tabs>("Tabs");
  auto switches = count(*bar, {"SWITCH"});
  auto taps = count(engine.stage(), {"SOUND_TAP"});
  // The third argument names the tab that starts active. That tab takes no switch: pressing it
  // makes the tap sound but sends no SWITCH.
  bar->init("MINING", "RAIDING", "RAIDING");
  EXPECT_EQ(bar->item1.textValue.text(), "Mining");
  EXPECT_EQ(bar->item2.textValue.text(), "Raiding");
  EXPECT_EQ(bar->item2.currentLabel(), "active");
  EXPECT_EQ(bar->item2.textValue.textColor(), TabItem::kActiveColor);
  EXPECT_EQ(bar->item1.currentLabel(), "default");
  EXPECT_NE(bar->item1.textValue.textColor(), TabItem::kActiveColor);
  press(bar->item2);
  EXPECT_EQ(switches->count, 0);
  EXPECT_EQ(taps->count, 1);
  press(bar->item1);
  EXPECT_EQ(switches->count, 1);
  EXPECT_EQ(bar->item1.currentLabel(), "default");  // the owner answers, not the bar

  // Repeated init() calls must replace the listeners. The first of these two makes RAIDING the
  // listening tab and the second MINING, so only the press on item1 adds to the count, from 1 to
  // 2. A listener left on item2 would make it 3.
  bar->init("MINING", "RAIDING", "MINING");
  bar->init("MINING", "RAIDING", "RAIDING");
  press(bar->item1);
  press(bar->item2);
  EXPECT_EQ(switches->count, 2);  // one listening tab, whatever the calls before
  // The bar still sends SWITCH for this press, as item1 is the listening tab; the stage counter
  // stays at 0 because the event does not bubble.
  auto onStage = count(engine.stage(), {"SWITCH"});
  press(bar->item1);
  EXPECT_EQ(onStage->count, 0);
}

TEST_F(TabsTest, TheStoreBarLabelsItsTabsFromTheirKeys) {
  struct Case {
    const char* keys[3];
    const char* labels[3];
  };
  // VIKING_XP has no entry of its own; its label is made up of the words for viking and xp.
  const Case cases[] = {{{"CARDS", "CRYSTALS", "GOLD"}, {"Cards", "Crystals", "Gold"}},
                        {{"GOLD", "VIKING_XP", "TILES"}, {"Gold", "Viking XP", "TILES"}}};
  for (const auto& c : cases) {
    auto bar = make<TabsStore>("TabsStore");
    bar->initItems(c.keys[0], c.keys[1], c.keys[2]);
    TabItem* tabs[] = {&bar->item1, &bar->item2, &bar->item3};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(tabs[i]->textValue.text(), c.labels[i]);
      EXPECT_EQ(tabs[i]->tabKey, c.keys[i]);
    }
    // The first key is selected from the start, without a press.
    EXPECT_EQ(bar->selectedTab, c.keys[0]);
    EXPECT_EQ(bar->title2, c.keys[1]);
    bar->removeFromParent();
  }
}

TEST_F(TabsTest, TheStoreBarSwitchesOncePerChange) {
  auto bar = make<TabsStore>("TabsStore");
  bar->initItems("CARDS", "CRYSTALS", "GOLD");
  auto switches = count(*bar, {"SWITCH"});
  press(bar->item1);
  EXPECT_EQ(switches->count, 0);
  press(bar->item3);
  EXPECT_EQ(bar->selectedTab, "GOLD");
  EXPECT_EQ(bar->item3.currentLabel(), "active");
  EXPECT_EQ(bar->item1.currentLabel(), "default");
  EXPECT_EQ(switches->count, 1);
  // A repeated press on GOLD adds nothing, then CRYSTALS and CARDS add one each: 1 + 0 + 1 + 1 =
  // 3.
  press(bar->item3);
  press(bar->item2);
  press(bar->item1);
  EXPECT_EQ(switches->count, 3);
  EXPECT_EQ(bar->selectedTab, "CARDS");
}

TEST_F(TabsTest, TiersChangeOnlyOnAnotherTier) {
  auto bar = make<TabsTiers>("TabsTiers");
  auto updates = count(*bar, {"UPDATE"});
  // The chosen tier is the one with alpha 1; the others are at 0 but still take taps, as the tap
  // on item3 below shows.
  auto alphas = [&] {
    std::vector<double> a;
    for (const char* n : {"item1", "item2", "item3"}) a.push_back(bar->child(n).alpha());
    return a;
  };
  EXPECT_EQ(alphas(), (std::vector<double>{1, 0, 0}));
  auto& item3 = bar->child<MovieClip>("item3");
  EXPECT_EQ(item3.currentFrame(), 3);
  auto at = [&](const char* n) { return bar->child(n).getBounds(&engine.stage()); };
  Rect first = at("item1"), third = at("item3");
  tap(first.x + 20, first.y + 40);
  EXPECT_EQ(updates->count, 0);  // the chosen tier
  tap(third.x + 20, third.y + 40);
  EXPECT_EQ(bar->selectedType, 3u);
  EXPECT_EQ(alphas(), (std::vector<double>{0, 0, 1}));
  EXPECT_EQ(updates->count, 1);
  auto onStage = count(engine.stage(), {"UPDATE"});
  // Goes from tier 3 back to tier 1, a real change, so an UPDATE is sent that the stage would
  // count if it bubbled.
  tap(first.x + 20, first.y + 40);
  EXPECT_EQ(onStage->count, 0);  // it does not bubble
}

TEST_F(TabsTest, VikingsUpdateOnEveryPressAndTweenThePictures) {
  auto bar = make<TabsVikings>("TabsVikings");
  auto updates = count(*bar, {"UPDATE"});
  auto picture = [&](int i) -> DisplayObject& {
    return bar->child<MovieClip>("item" + std::to_string(i)).child("item");
  };
  // Read before any tap, as the scale that a picture must return to once another one is chosen.
  const double designed = bar->defaultScale();
  EXPECT_EQ(picture(1).scaleX(), TabsVikings::kChosenScale);
  EXPECT_EQ(picture(2).alpha(), TabsVikings::kOtherAlpha);
  EXPECT_EQ(bar->child<MovieClip>("item2").child<MovieClip>("item").currentFrame(), 2);

  Rect second = bar->child("item2").getBounds(&engine.stage());
  tap(second.x + second.width / 2, second.y + second.height / 2);
  EXPECT_EQ(bar->selectedType, 2u);
  EXPECT_EQ(updates->count, 1);  // at once, before the tweens end
  // The 20 ms on top let the tweens finish, which is why the end values can be compared exactly.
  run(TabsVikings::kTweenSeconds * 1000 + 20);
  EXPECT_EQ(picture(2).scaleX(), TabsVikings::kChosenScale);
  EXPECT_EQ(picture(2).alpha(), 1);
  EXPECT_EQ(picture(1).scaleX(), designed);
  EXPECT_EQ(picture(1).alpha(), TabsVikings::kOtherAlpha);
  // Unlike the tiers, a press on the item already chosen counts as an update.
  tap(second.x + second.width / 2, second.y + second.height / 2);
  EXPECT_EQ(updates->count, 2);  // the chosen tribe too
}

}  // namespace
}  // namespace rf
