// The tile view's looks by the state of its record: fog, tint, badge, picture, food, walls and
// the lost overlay, and a picture that arrives after the view asked for it.
#include <gtest/gtest.h>

#include "TilesFixture.h"
#include "engine/display/Bitmap.h"
#include "screens/Tiles/AllyItem.h"
#include "screens/Tiles/FoodItems.h"
#include "screens/Tiles/MobSetup.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/MenuItems/SkillMeter.h"

namespace rf {
namespace {

struct TileView : TilesFixture {
  std::shared_ptr<TileGraphics> view = make<TileGraphics>("TileGraphics");
};

// The cases stand on both sides of the limits: the badge appears between 5 and 6 points, and at 12
// the fog is gone and the picture is there. Owning a tile clears the fog even at 0 points and
// drops the tint. A hazard has no badge even when scouted.
TEST_F(TileView, LooksByScoutingAndOwnership) {
  // A farm of difficulty 2 uses picture 1 of its kind, while a hazard's key has no number after an
  // underscore. Both are cached first, so that the picture shows directly after init.
  cachePicture("FARM_1");
  cachePicture("HAZARD2");
  struct Case {
    const char* what;
    std::string type;
    double points;
    bool owned;
    bool cover, badge, tint, picture;
  };
  for (const Case& c : {Case{"under fog", "FARM", 5, false, true, false, false, false},
                        Case{"half scouted", "FARM", 6, false, true, true, false, false},
                        Case{"scouted", "FARM", 12, false, false, true, true, true},
                        Case{"scouted hazard", "HAZARD2", 12, false, false, false, true, true},
                        Case{"owned", "FARM", 0, true, false, true, false, true}}) {
    SCOPED_TRACE(c.what);
    // A new view for each case keeps the looks of the case before from passing as the result of
    // this one.
    view = make<TileGraphics>("TileGraphics");
    view->init(tile(c.type, c.type == "FARM" ? 2 : 1, c.points, c.owned), false, nullptr);
    EXPECT_EQ(view->cover.visible(), c.cover);
    EXPECT_EQ(view->mobSetup.visible(), c.badge);
    if (c.cover && c.badge) {
      EXPECT_GT(view->getChildIndex(&view->mobSetup), view->getChildIndex(&view->cover)) << "seen above the fog";
    }
    EXPECT_EQ(view->blackTint.visible(), c.tint);
    EXPECT_EQ(view->showsPicture(), c.picture);
    EXPECT_DOUBLE_EQ(view->blackTint.alpha(), TileGraphics::kTintAlpha);
  }
}

TEST_F(TileView, AScoutedPictureThatArrivesLaterBringsTheTint) {
  // The picture is only offered, not cached, so init has to request it. Until it arrives the fog
  // stays, although 12 points would lift it.
  offerPicture("UNIT2_2");
  view->init(tile("UNIT2", 5, 12), false, nullptr);
  EXPECT_FALSE(view->showsPicture()) << "still loading";
  EXPECT_TRUE(view->cover.visible());
  EXPECT_FALSE(view->blackTint.visible());
  // Nothing but the finished load happens here: the view changes its looks by itself, without
  // another init or updateGraphics.
  settleLoads();
  EXPECT_TRUE(view->showsPicture());
  EXPECT_FALSE(view->cover.visible());
  EXPECT_TRUE(view->blackTint.visible());
}

// In these cases the label follows the board, not the difficulty alone: 6 on board 3 is hard just
// as 9 is. A tile is expert when it exceeds its board, as 4 does on board 1 and 9 on board 2,
// owned or not.
TEST_F(TileView, BadgeColoursTheDifficultyAndMarksTilesAboveTheirBoard) {
  struct Case {
    double difficulty, board;
    bool owned;
    const char* look;
  };
  cachePicture("FARM_1");
  cachePicture("FARM_2");
  cachePicture("FARM_3");
  for (const Case& c : {Case{1, 1, false, "easy"}, Case{5, 2, false, "medium"}, Case{9, 3, false, "hard"},
                        Case{4, 1, false, "expert"}, Case{9, 2, true, "expert"}, Case{6, 3, false, "hard"}}) {
    SCOPED_TRACE(testing::Message() << c.difficulty << " on board " << c.board);
    // The same view is set up again for each case, so init must also replace the label left by the
    // case before.
    view->init(tile("FARM", c.difficulty, 12, c.owned, c.board), false, nullptr);
    EXPECT_EQ(view->mobSetup.factionDifficulty.currentLabel(), c.look);
  }
}

TEST_F(TileView, OwnedTilesShowFoodWallsAndLoss) {
  cachePicture("UNIT1_1");
  auto t = tile("UNIT1", 2, 12, true);
  // Two food points light the items at index 0 and 1, so index 1 is the last active one and index
  // 2 the first at its default.
  t->foodPoints = 2;
  t->objectives = {1, 3};
  view->init(t, false, nullptr);
  EXPECT_TRUE(view->foodItems.visible());
  EXPECT_EQ(view->foodItems.items[1]->currentLabel(), "active");
  EXPECT_EQ(view->foodItems.items[2]->currentLabel(), "default");
  for (int k = 0; k < TileGraphics::kBorders; ++k) EXPECT_EQ(view->border(k).currentLabel(), "wall");
  EXPECT_FALSE(view->lostGraphics.visible());

  // The view keeps the record it was given, so a change to the record shows after updateGraphics
  // alone. The overlay must be the last child, or other parts would be drawn over it.
  t->lost = true;
  view->updateGraphics();
  EXPECT_TRUE(view->lostGraphics.visible());
  EXPECT_EQ(view->getChildIndex(&view->lostGraphics), view->numChildren() - 1) << "above everything";
}

TEST_F(TileView, ViewingAnotherEmpireShowsNoBadge) {
  cachePicture("FARM_1");
  // With 8 points the badge would show on one's own board, where 6 are enough, so it is the second
  // argument that hides it.
  view->init(tile("FARM", 2, 8), true, nullptr);
  EXPECT_FALSE(view->mobSetup.visible());
}

TEST_F(TileView, ScoutingMeterShowsWhileScouting) {
  auto t = tile("FARM", 2, 3);
  view->init(t, false, nullptr);
  EXPECT_FALSE(view->scoutingMeter.visible());
  view->startScouting();
  EXPECT_TRUE(view->scoutingMeter.visible());
  // The record has 3 of the 12 points that finish the scouting, and the 9 still to come are shown
  // as minutes.
  EXPECT_EQ(view->scoutingMeter.textValue.text(), "9 min");
  view->endScouting();
  EXPECT_FALSE(view->scoutingMeter.visible());
}

// The boards share their pictures; each shows them in its own season.
TEST_F(TileView, EachBoardShowsTheSharedPicturesInItsOwnSeason) {
  cachePicture("FARM_1");
  std::vector<std::pair<Rgb, double>> looks;
  for (double board : {1.0, 2.0, 3.0}) {
    view = make<TileGraphics>("TileGraphics");
    view->init(tile("FARM", 2, 12, true, board), false, nullptr);
    ASSERT_TRUE(view->showsPicture());
    // The picture is the lowest child of the view. Its tint belongs to the bitmap and not to the
    // shared image, so one cached picture can look different on each board.
    const auto* picture = dynamic_cast<const Bitmap*>(view->getChildAt(0));
    ASSERT_TRUE(picture);
    looks.emplace_back(picture->tintColor(), picture->tintStrength());
  }
  EXPECT_EQ(looks[0].second, 0) << "the first board as drawn";
  EXPECT_GT(looks[1].second, 0);
  EXPECT_GT(looks[2].second, 0);
  EXPECT_NE(looks[1].first, looks[2].first);
}

// The free-slot sign is one painted picture for every slot: it covers the stage where the
// designed vector sign did, and the slot's own children stay as designed.
TEST_F(TileView, AllFreeAllySlotsShareOnePaintedSign) {
  auto first = make<AllyItem>("AllyItem");
  auto second = make<AllyItem>("AllyItem");
  const auto* a = dynamic_cast<const Bitmap*>(&first->addGfx);
  const auto* b = dynamic_cast<const Bitmap*>(&second->addGfx);
  ASSERT_TRUE(a && b);
  // The image pointers are compared, not the pixels: two equal copies would fail, as the slots are
  // meant to share one.
  EXPECT_EQ(a->image(), b->image());
  EXPECT_EQ(first->getChildByName("addGfx"), &first->addGfx);
  EXPECT_DOUBLE_EQ(a->image()->density(), AllyItem::kSignDensity);

  // The designed sign: a 30-unit ring at 0.8 of its size, centred on the slot, a cross in it.
  const Rect box = first->addGfx.getBounds(first.get());
  EXPECT_NEAR(box.x, -box.right(), 0.01) << "centred";
  // The ring's radius is 0.8 * 30 = 24 units. The box must reach 25.2 to hold the outline, and may
  // not go past 28.8.
  EXPECT_GE(box.right(), 0.8 * 31.5) << "the ring's outline is whole";
  EXPECT_LE(box.right(), 0.8 * 36) << "with a small margin";
  const Image& picture = *a->image();
  // Takes a point in the slot's units through the stage into the sign's own units, then multiplies
  // by the density to find the pixel.
  const auto at = [&](double x, double y) {
    const Point p = first->addGfx.globalToLocal(first->localToGlobal({x, y}));
    return picture.pixel(static_cast<int>(p.x * picture.density()), static_cast<int>(p.y * picture.density()));
  };
  EXPECT_GT(at(0, 0).a, 240) << "the cross";
  // The point (12, 12) is about 17 units from the centre, inside the ring of 24 and away from the
  // arms of the cross. The point (32, -32) below is about 45 away.
  EXPECT_GT(at(0.8 * 15, 0.8 * 15).a, 100) << "the dark disc";
  EXPECT_EQ(at(0.8 * 40, 0.8 * -40).a, 0) << "outside the ring";
}

}  // namespace
}  // namespace rf
