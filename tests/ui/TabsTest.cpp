#include "KitFixture.h"
#include "ui/Tabs/TabsTiers.h"

namespace rf {
namespace {

using TabsTest = KitFixture;

TEST_F(TabsTest, TiersChangeOnlyOnAnotherTier) {
  auto bar = make<TabsTiers>("TabsTiers");
  auto updates = count(*bar, {"UPDATE"});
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
  tap(first.x + 20, first.y + 40);
  EXPECT_EQ(onStage->count, 0);  // it does not bubble
}

TEST_F(TabsTest, VikingsUpdateOnEveryPressAndTweenThePictures) {
  auto bar = make<TabsVikings>("TabsVikings");
  auto updates = count(*bar, {"UPDATE"});
  auto picture = [&](int i) -> DisplayObject& { return bar->child<MovieClip>("item" + std::to_string(i)).child("item"); };
  const double designed = bar->defaultScale();
  EXPECT_EQ(picture(1).scaleX(), TabsVikings::kChosenScale);
  EXPECT_EQ(picture(2).alpha(), TabsVikings::kOtherAlpha);
  EXPECT_EQ(bar->child<MovieClip>("item2").child<MovieClip>("item").currentFrame(), 2);

  Rect second = bar->child("item2").getBounds(&engine.stage());
  tap(second.x + second.width / 2, second.y + second.height / 2);
  EXPECT_EQ(bar->selectedType, 2u);
  EXPECT_EQ(updates->count, 1);  // at once, before the tweens end
  run(TabsVikings::kTweenSeconds * 1000 + 20);
  EXPECT_EQ(picture(2).scaleX(), TabsVikings::kChosenScale);
  EXPECT_EQ(picture(2).alpha(), 1);
  EXPECT_EQ(picture(1).scaleX(), designed);
  EXPECT_EQ(picture(1).alpha(), TabsVikings::kOtherAlpha);
  tap(second.x + second.width / 2, second.y + second.height / 2);
  EXPECT_EQ(updates->count, 2);  // the chosen tribe too
}

}  // namespace
}  // namespace rf
