// The reward popup: which items each mode shows and where, the cards it lays out, its guard
// against a tap that was meant for what lay beneath.
#include "CardsFixture.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Tiles/Tile.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/GameScreens/RewardBox.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

// Opens the reward popup in its different modes, from victory and chest to level-up, server
// reward, achievement and exchange, and reads back which items are visible, where they sit and
// what they say. The modes are entered through separate init calls on one clip and fill different
// groups of items in it, though an achievement borrows the level-up group. Those calls move, hide
// and resize parts of the clip, so the table tests make a fresh box for each row, and designed
// positions are read before the call. Where a chest is opened in full, setChest comes before
// initReward.
struct RewardBoxTest : CardsFixture {
  std::shared_ptr<RewardBox> box() { return make<RewardBox>("RewardBox"); }
  static MovieClip& item(MovieClip& group, std::string_view name) { return group.child<MovieClip>(name); }
  static std::string value(MovieClip& group, std::string_view name) {
    return item(group, name).child<TextField>("textValue").text();
  }
};

TEST_F(RewardBoxTest, AVictoryShowsWhatWasGainedAndCentresALoneCurrency) {
  struct Case {
    double gold, xp;
    bool goldShown, xpShown;
    double goldX, xpX;
  };
  // The designed places are x 0 for gold and 132 for XP. A currency shown alone moves to 66,
  // midway between them; a hidden one keeps its designed place, as the row with neither shows.
  const Case cases[] = {
      {120, 0, true, false, 66, 132},
      {0, 40, false, true, 0, 66},
      {0, 0, false, false, 0, 132},
      {12000, 40, true, true, 0, 132},
  };
  for (const auto& c : cases) {
    auto b = box();
    Reward r(c.gold, c.xp);
    r.FOOD_POINTS = 2;
    b->initReward("#victory", r);
    auto& items = b->rewardItems;
    EXPECT_TRUE(items.visible());
    EXPECT_EQ(item(items, "goldItem").visible(), c.goldShown);
    EXPECT_EQ(item(items, "xpItem").visible(), c.xpShown);
    EXPECT_EQ(item(items, "goldItem").x(), c.goldX);
    EXPECT_EQ(item(items, "xpItem").x(), c.xpX);
    EXPECT_TRUE(item(items, "fpItem").visible());
    EXPECT_FALSE(item(items, "mpItem").visible());
    EXPECT_EQ(value(items, "fpItem"), "+2");
  }
  auto b = box();
  b->initReward("#victory", Reward(12000, 0));
  EXPECT_EQ(value(b->rewardItems, "goldItem"), "+12,000");
}

TEST_F(RewardBoxTest, ATileBoosterLineCountsTheTilesObjectives) {
  struct Case {
    std::string booster;
    std::size_t objectives;
    std::string line;
  };
  // The gain grows with the number of objectives, but not evenly: BOOSTER1 gives 2 % for two and 4
  // % for three. BOOSTER9 must leave the line empty.
  const Case cases[] = {
      {"BOOSTER1", 3, "+4% #viking #hp."},
      {"BOOSTER1", 2, "+2% #viking #hp."},
      {"BOOSTER3", 1, "+3% #viking #equipment #effect."},
      {"BOOSTER9", 3, ""},
  };
  for (const auto& c : cases) {
    Tile tile;
    tile.objectives.assign(c.objectives, 1);
    Reward r(10);
    r.TILE_BOOSTER = c.booster;
    auto b = box();
    b->initReward("#victory", r, nullptr, false, &tile);
    EXPECT_EQ(b->rewardItems.child<TextField>("extraText").text(), c.line);
  }
}

TEST_F(RewardBoxTest, ARaidVictoryShowsItsPoints) {
  Player player;
  auto b = box();
  b->initReward("#victory", Reward(10), &player, false, nullptr, true);
  EXPECT_EQ(b->rewardItems.child<TextField>("extraText").text(), "#raid_points: 3");
}

TEST_F(RewardBoxTest, CardsAreLaidOutAndCentredByMode) {
  Reward one(0, 0, 0, 0, 0, 0, std::vector<std::shared_ptr<Card>>{unit(1)});
  auto victory = box();
  victory->initReward("#victory", one);
  EXPECT_EQ(victory->cardList.x(), RewardBox::kSingleCardX);
  EXPECT_EQ(victory->cardList.horizontal.numItems, 1);

  Reward chest(0, 0, 0, 0, 0, 0, std::vector<std::shared_ptr<Card>>{booster("HP", 0)});
  auto c = box();
  c->setChest(chest);
  c->initReward("#chest", chest);
  EXPECT_EQ(c->cardList.scaleX(), 0.8);
  EXPECT_EQ(c->cardList.x(), RewardBox::kChestCenterX);
  EXPECT_EQ(c->cardList.y(), RewardBox::kChestY);
  EXPECT_FALSE(c->shareBtn.visible());
  auto* view = dynamic_cast<BoosterGraphics*>(c->cardList.horizontal.getChildAt(0));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->blankBg.visible()) << "a booster is shown as a whole card";

  Reward three(0, 0, 0, 0, 0, 0, std::vector<std::shared_ptr<Card>>{unit(1), unit(2), unit(3)});
  auto many = box();
  many->setChest(three);
  const double cardWidth = engine.clips().make("CardGraphics")->width();
  // setChest alone has placed the list here. Three cards at scale 0.8 move it left of 571 by two
  // scaled half widths: with cards 100 wide, 571 - 80 = 491.
  EXPECT_NEAR(many->cardList.x(), 571 - 2 * cardWidth * 0.8 / 2, 1e-9);
}

// A victory row sits on the popup's middle whatever its count, shrinking a little to fit the
// strip's area; one still wider scrolls so that its last cards can be reached.
TEST_F(RewardBoxTest, AVictoryRowIsCentredAndScrollsOnlyWhenWiderThanItsArea) {
  const double cardWidth = engine.clips().make("CardGraphics")->width();
  for (std::size_t count = 2; count <= 8; ++count) {
    std::vector<std::shared_ptr<Card>> cards;
    for (std::size_t i = 0; i < count; ++i) cards.push_back(unit(1));
    auto b = box();
    b->initReward("#victory", Reward(10, 0, 0, 0, 0, 0, cards));
    auto& strip = b->cardList;
    auto& row = strip.horizontal;
    const double scale = row.scaleX();
    // Child positions are in the row's own units, so the right edge of the last card has to be
    // scaled before it can be compared with the area's width.
    const double width = (row.getChildAt(static_cast<int>(count) - 1)->x() + cardWidth) * scale;
    const double area = strip.scrollArea.width();
    EXPECT_GE(scale, RewardBox::kChestScale) << count << " cards";
    EXPECT_LE(scale, 1.0) << count << " cards";
    const bool wide = width > area + 1;
    EXPECT_EQ(strip.scrollArea.disabled, !wide) << count << " cards";
    // Up to six cards fit once the row has shrunk, which it does no further than kChestScale;
    // seven and eight are still too wide and scroll.
    EXPECT_EQ(wide, count > 6) << count << " cards";
    // Only the part inside the area counts for centring: a row wider than the area is centred by
    // the area's width, not by its own.
    EXPECT_NEAR(strip.x() + std::min(width, area) / 2, RewardBox::kCentreX, 1e-6) << count << " cards";
  }
}

// A short reward ends its panel under what it shows; a victory with a share button keeps it whole.
TEST_F(RewardBoxTest, ThePanelEndsBelowTheLowestShownItem) {
  Reward chest(300, 0, 0, 0, 0, 0, std::vector<std::shared_ptr<Card>>{unit(1), booster("HP", 0)});
  auto c = box();
  const double full = c->child("panel").height();
  c->setChest(chest);
  c->initReward("#chest", chest);
  auto& panel = c->child("panel");
  // The bounds are taken in the popup's space, the one the panel's y is measured in, so that the
  // two can be compared directly.
  const double rowBottom = c->cardList.horizontal.getBounds(c.get()).bottom();
  EXPECT_LT(panel.height(), full);
  EXPECT_NEAR(panel.y() + panel.height(), rowBottom + RewardBox::kPanelMargin, 1);

  auto v = box();
  v->initReward("#victory", chest);
  EXPECT_EQ(v->child("panel").height(), full);
}

TEST_F(RewardBoxTest, ALevelUpPlacesItsItemsByWhatItHolds) {
  struct Case {
    std::uint32_t food, mastery;
    double crystalDy, foodX, masteryX, alliesDy;
  };
  // A -1 stands for an item that must stay hidden. With neither food nor mastery the crystals sit
  // 13 lower and the allies 30 higher; with both, the two items go to 124 and 272, and one alone
  // goes to 212.
  const Case cases[] = {
      {0, 0, 13, -1, -1, -30},
      {3, 2, 0, 124, 272, 0},
      {3, 0, 0, 212, -1, 0},
      {0, 2, 0, -1, 212, 0},
  };
  for (const auto& c : cases) {
    auto b = box();
    auto& g = b->levelItems;
    // Both heights are read before initLevelUp, which may shift these items; afterwards this box
    // no longer shows the designed values.
    const double crystalY = item(g, "crystalItem").y(), alliesY = item(g, "allies").y();
    b->initLevelUp(5, c.food, c.mastery, false, nullptr);
    EXPECT_EQ(value(g, "crystalItem"), "+5");
    EXPECT_EQ(item(g, "crystalItem").y() - crystalY, c.crystalDy);
    EXPECT_EQ(item(g, "allies").y() - alliesY, c.alliesDy);
    EXPECT_EQ(item(g, "fpItem").visible(), c.foodX >= 0);
    EXPECT_EQ(item(g, "mpItem").visible(), c.masteryX >= 0);
    if (c.foodX >= 0) {
      EXPECT_EQ(item(g, "fpItem").x(), c.foodX);
    }
    if (c.masteryX >= 0) {
      EXPECT_EQ(item(g, "mpItem").x(), c.masteryX);
    }
    EXPECT_TRUE(item(g, "allies").visible());
    EXPECT_FALSE(item(g, "skillItem").visible());
  }
}

TEST_F(RewardBoxTest, ANewSkillShowsTheLatestStrategyCard) {
  Player player;
  player.xp = 1e9;  // the top level, every card unlocked
  auto b = box();
  b->initLevelUp(5, 0, 0, true, &player);
  auto& skill = item(b->levelItems, "skillItem");
  EXPECT_TRUE(skill.visible());
  auto& view = skill.child<CardGraphics>("cardGraphics");
  EXPECT_TRUE(view.strategyIcon.visible());
  // The label is checked only for being set, so the expectation does not depend on which strategy
  // card comes last.
  EXPECT_FALSE(view.strategyIcon.currentLabel().empty());
}

TEST_F(RewardBoxTest, AServerRewardShowsOnlyItsFirstKind) {
  struct Case {
    Reward reward;
    const char* shown;  // null: none
  };
  // Crystals win over gold: the first reward holds 50 gold and 7 crystals and shows the crystals
  // alone. A reward of nothing but XP shows none of the five items checked.
  const Case cases[] = {
      {Reward(50, 0, 0, 7), "crystalItem"},
      {Reward(50), "goldItem"},
      {Reward(0, 0, 4), "ipItem"},
      {Reward(0, 100), nullptr},
  };
  for (const auto& c : cases) {
    auto b = box();
    b->initFacebook(c.reward, 0);
    for (auto name : {"crystalItem", "goldItem", "fpItem", "mpItem", "ipItem"}) {
      // The null check has to come first, because building a std::string from a null pointer is
      // undefined.
      EXPECT_EQ(item(b->fbItems, name).visible(), c.shown && std::string(c.shown) == name) << name;
    }
    EXPECT_FALSE(b->shareBtn.visible());
    EXPECT_EQ(b->largeHeader.text(), "#player #reward");
  }
  auto contest = box();
  contest->initFacebook(Reward(1), 1);
  EXPECT_TRUE(contest->shareBtn.visible());
  EXPECT_EQ(contest->largeHeader.text(), "#contest #reward");
}

TEST_F(RewardBoxTest, AnAchievementShowsTheNewestAvatar) {
  Player player;
  player.unlockedAvatars = {"Avatar_1", "Avatar_7"};
  auto b = box();
  b->initAchievement(10, true, &player);
  EXPECT_TRUE(b->unlockableItem.visible());
  EXPECT_EQ(b->unlockableItem.x(), RewardBox::kUnlockX);
  // The crystals sit at 212, the same x that a lone food or mastery item takes in a level-up.
  EXPECT_EQ(item(b->levelItems, "crystalItem").x(), 212);
  EXPECT_FALSE(item(b->levelItems, "fpItem").visible());
  EXPECT_FALSE(b->shareBtn.visible());
}

TEST_F(RewardBoxTest, AnExchangeShowsTheNewCardAlone) {
  auto b = box();
  b->initExchange(booster("ATK", 2), nullptr);
  ASSERT_EQ(b->exchangeItems.numChildren(), 1);
  auto* view = dynamic_cast<BoosterGraphics*>(b->exchangeItems.getChildAt(0));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->blankBg.visible());
  EXPECT_FALSE(view->typeItem.visible());
  EXPECT_TRUE(b->exchangeItems.visible());
  EXPECT_FALSE(b->shareBtn.visible());
}

TEST_F(RewardBoxTest, ATapInTheFirstHalfSecondDoesNotClose) {
  auto b = box();
  b->initReward("#victory", Reward(10));
  auto closed = count(*b, {buttonEvents::CloseWindow});
  tap(20, 20);
  // The early tap is dropped, not kept for later: after 500 ms the second tap brings the count to
  // one, not two.
  EXPECT_EQ(closed->count, 0);
  run(500);
  tap(20, 20);
  EXPECT_EQ(closed->count, 1);
}

}  // namespace
}  // namespace rf
