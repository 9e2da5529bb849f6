// Booster and chest views: their frames, boost mode's highlights, and taps on a strip.
#include "CardsFixture.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/ChestGraphics.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

using BoosterChestGraphicsTest = CardsFixture;

// The labels count from one while the effect tier counts from zero: HP with tier 2 gives "HP3" for
// the picture and "HP_3" for the marker. An attachment of "-1" means nobody holds the booster and
// gives the "default" ground; a holder's id gives "active". Selecting the view changes neither the
// ground nor the selection box.
TEST_F(BoosterChestGraphicsTest, FramesFollowTypeTierAndAttachment) {
  struct Case {
    std::string type;
    double effectTier;
    std::string on;
    std::string picture, marker, ground;
  };
  const Case cases[] = {
      {"HP", 2, "-1", "HP3", "HP_3", "default"},
      {"ATK", 0, "SOMEONE", "ATK1", "ATK_1", "active"},
      {"ARMORY", 1, "-1", "ARMORY2", "ARMORY_2", "default"},
  };
  for (const auto& c : cases) {
    auto v = make<BoosterGraphics>("BoosterGraphics");
    v->init(booster(c.type, c.effectTier, c.on), nullptr);
    EXPECT_EQ(v->itemType.currentLabel(), c.picture);
    EXPECT_EQ(v->typeItem.currentLabel(), c.marker);
    EXPECT_EQ(v->itemBg.currentLabel(), c.ground);
    v->setSelected(true);
    EXPECT_FALSE(v->selectedBox.visible());
    EXPECT_EQ(v->itemBg.currentLabel(), c.ground) << "selection does not light a free booster";
  }
}

// Three outcomes are possible once a booster is chosen: an empty slot pulses and hides its type
// marker, the slot with the chosen booster glows, and a slot with another booster shows neither.
// endBoost has to undo each of these, whichever one began.
TEST_F(BoosterChestGraphicsTest, BoostModeMarksFreeSlotsAndTheChosenBoostersHolder) {
  auto chosen = booster("ATK", 1, "HOLDER");
  struct Case {
    const char* what;
    std::shared_ptr<BoosterCard> held;  // null: a free slot
    bool pulse, glow;
  };
  const Case cases[] = {
      {"free slot", nullptr, true, false},
      {"holder of the chosen booster", chosen, false, true},
      {"holder of another booster", booster("HP", 0, "OTHER"), false, false},
  };
  for (const auto& c : cases) {
    auto v = make<BoosterGraphics>("BoosterGraphics");
    // A view that never had init called holds no booster, and that is what makes it a free slot.
    if (c.held) v->init(c.held, nullptr);
    // Hiding the view first shows that beginBoost brings it into sight and that it is hidden again
    // after endBoost.
    v->setVisible(false);
    v->beginBoost(*chosen);
    EXPECT_TRUE(v->visible()) << c.what;
    EXPECT_EQ(v->selectedBox.visible(), c.pulse) << c.what;
    EXPECT_EQ(v->boosterGlow.visible(), c.glow) << c.what;
    EXPECT_EQ(v->typeItem.alpha(), c.pulse ? 0 : 1) << c.what;
    if (c.pulse) {
      // The pulse needs time to run: by now the box has reached full alpha and has grown beyond
      // its normal size.
      run(300);
      EXPECT_NEAR(v->selectedBox.alpha(), 1, 1e-9);
      EXPECT_GT(v->selectedBox.scaleX(), 1);
    }
    v->endBoost();
    EXPECT_FALSE(v->visible());
    EXPECT_FALSE(v->selectedBox.visible());
    EXPECT_FALSE(v->boosterGlow.visible());
    EXPECT_EQ(v->typeItem.alpha(), 1);
  }
}

// Tiers start at 0 and clip frames at 1, so tiers 0 to 3 use frames 1 to 4.
TEST_F(BoosterChestGraphicsTest, AChestShowsItsTierPlusOne) {
  for (int tier = 0; tier <= 3; ++tier) {
    auto chest = std::make_shared<ChestCard>();
    chest->tier = tier;
    auto v = make<ChestGraphics>("ChestGraphics");
    v->init(chest);
    EXPECT_EQ(v->bg.currentFrame(), tier + 1);
  }
}

// A view in a scroll strip tells a tap from a drag by watching the scrolled content between press
// and release. The views are therefore real children of the content, and initListItem gives each
// the area to watch.
TEST_F(BoosterChestGraphicsTest, StripItemsSelectOnAStillTapOnly) {
  auto content = std::make_shared<Sprite>();
  auto area = std::make_shared<IOSScrollArea>();
  engine.stage().addChild(content);
  engine.stage().addChild(area);
  area->setItem(content);
  content->setX(-400);
  auto b = std::dynamic_pointer_cast<BoosterGraphics>(engine.clips().make("BoosterGraphics"));
  auto c = std::dynamic_pointer_cast<ChestGraphics>(engine.clips().make("ChestGraphics"));
  content->addChild(b);
  content->addChild(c);
  b->init(booster("ATK", 0), nullptr);
  b->initListItem(area.get());
  c->initListItem(area.get());
  // After initListItem the booster shows its blank back and hides its type marker, although init
  // has already given it a card.
  EXPECT_TRUE(b->blankBg.visible());
  EXPECT_FALSE(b->typeItem.visible());
  // The casts give the list one common element type, so that booster and chest go through the same
  // checks.
  for (DisplayObject* v : {static_cast<DisplayObject*>(b.get()), static_cast<DisplayObject*>(c.get())}) {
    auto hits = count(*v, {cardEvents::CardSelected});
    MouseEvent down{events::MouseDown, Point{}}, up{events::MouseUp, Point{}};
    v->dispatch(down);
    // A long hold is still a tap as long as the content stays where it is; time alone does not
    // spoil it.
    run(1000);
    v->dispatch(up);
    EXPECT_EQ(hits->count, 1);
    v->dispatch(down);
    content->setX(-300);
    run(300);
    // The content is back at -400 at the release, so comparing only the start and end positions
    // would count a tap. The run at -300 lets the view notice the movement while the press lasts.
    content->setX(-400);
    v->dispatch(up);
    EXPECT_EQ(hits->count, 1) << "a scroll in between is no tap";
    // A release must find a press that is still open. The earlier ones were used up by their own
    // releases, so the count stays at 1.
    MouseEvent stray{events::MouseUp, Point{}};
    v->dispatch(stray);
    EXPECT_EQ(hits->count, 1) << "a release without its press is no tap";
  }
}

}  // namespace
}  // namespace rf
