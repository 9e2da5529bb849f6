// The income reveal: the count-up, the order and placing of the reward cards, their reels, and
// the tile income icons.
#include <algorithm>
#include <cmath>

#include "CardsFixture.h"
#include "model/Reward.h"
#include "model/UnitNames.h"
#include "model/Tiles/Tile.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/GameScreens/EventReward.h"
#include "screens/GameScreens/IncomeCards.h"
#include "screens/GameScreens/IncomeGlow.h"

namespace rf {
namespace {

// Plays the income reveal on a simulated clock and checks what is on screen at chosen moments. The
// helper builds a reveal from a reward and a number of lost tiles; the tests then advance time
// with run or frames and read the texts, glows, cards and reels. Order in time matters: the
// figures start to count about 500 ms after the reveal opens and take 1500 ms, and only after that
// do the glows show and the reels spin. The last test stands apart and checks the tile icons,
// which picture an income as whole and partly masked cards.
struct EventRewardTest : CardsFixture {
  std::shared_ptr<EventReward> reveal(std::shared_ptr<Reward> reward, int lost = 0) {
    auto r = make<EventReward>("EventReward");
    std::vector<std::shared_ptr<Tile>> tiles(static_cast<std::size_t>(lost), std::make_shared<Tile>());
    r->initReward(std::move(reward), nullptr, tiles);
    return r;
  }
};

TEST_F(EventRewardTest, TheFiguresCountUpAndEndExactly) {
  auto r = reveal(std::make_shared<Reward>(300, 40), 2);
  auto money = count(*r, {"SOUND_MONEY_2"});
  EXPECT_EQ(r->lostText.text(), "2");
  EXPECT_EQ(r->goldText.text(), "0");
  run(500);
  EXPECT_TRUE(r->counting());
  // Each step shows the share of the time counted; steps wait for 51 ms gathered.
  const double start = clock.nowMs();
  std::string shown = "0";
  double lastStep = start;
  int steps = 0;
  // The bound of 1400 ms leaves the loop before the 1500 ms count is over, so the glow can still
  // be checked as hidden below. Halfway, at 750 ms, the texts should read about 150 gold and 20
  // XP.
  while (r->counting() && clock.nowMs() < start + 1400) {
    frames(1);
    if (r->goldText.text() == shown) continue;
    shown = r->goldText.text();
    const double counted = std::floor(clock.nowMs() - start);
    EXPECT_NEAR(std::stod(shown), 300 * counted / 1500, 1.0) << counted;
    EXPECT_NEAR(std::stod(r->xpText.text()), 40 * counted / 1500, 1.0) << counted;
    // Three frames make 50 ms, just under the 51 a step needs, so only a carried rest lets a step
    // come after three frames instead of four.
    EXPECT_GE(clock.nowMs() - lastStep, 3 * kFrameMs - 1) << "a step waits for 51 ms, less what the last one left over";
    lastStep = clock.nowMs();
    ++steps;
  }
  EXPECT_GT(steps, 15);
  EXPECT_FALSE(r->goldGlow.visible());
  run(800);
  EXPECT_FALSE(r->counting());
  EXPECT_EQ(r->goldText.text(), "300");
  EXPECT_EQ(r->xpText.text(), "40");
  EXPECT_EQ(money->count, 1);
  EXPECT_TRUE(r->goldGlow.visible());
  EXPECT_TRUE(r->xpGlow.visible());
}

TEST_F(EventRewardTest, XpWithoutGoldMakesNoMoneySound) {
  auto r = reveal(std::make_shared<Reward>(0, 40));
  auto money = count(*r, {"SOUND_MONEY_2"});
  run(2200);
  EXPECT_EQ(money->count, 0);
  EXPECT_FALSE(r->goldGlow.visible());
  EXPECT_TRUE(r->xpGlow.visible());
  EXPECT_EQ(r->cardList.horizontal.numItems, 0);
}

TEST_F(EventRewardTest, BoostersComeFirstAndFewCardsAreCentred) {
  auto reward = std::make_shared<Reward>(10);
  auto low = unit(1, "UNIT2", "SHAMAN"), high = unit(3, "UNIT1"), mid = unit(1, "UNIT1", "BERSERKER");
  reward->CARDS = {low, booster("HP", 0), high, mid};
  auto r = reveal(reward);
  ASSERT_EQ(r->cards().size(), 4u);
  EXPECT_EQ(r->cards()[0]->TYPE, "BOOSTER");
  EXPECT_EQ(r->cards()[1]->card, high);
  EXPECT_EQ(r->cards()[2]->card, mid) << "berserker before shaman";
  EXPECT_EQ(r->cards()[3]->card, low);
  for (const auto& v : r->cards()) EXPECT_TRUE(v->blankBg.visible()) << "cards start face down";
  const double width = r->cards()[0]->width();
  // Four cards move the list left by three half widths; were a card 100 wide, x would be 559.68 -
  // 150 = 409.68.
  EXPECT_NEAR(r->cardList.x(), 559.68 - 3 * (width / 2), 1e-9);
  EXPECT_FALSE(r->arrowMore.visible());
}

TEST_F(EventRewardTest, SixCardsKeepTheDesignedPlaceAndShowTheArrow) {
  auto reward = std::make_shared<Reward>(10);
  for (int i = 0; i < 6; ++i) reward->CARDS.push_back(unit(1));
  // An instance that was given no reward still has the clip's own placing, so the expected x
  // follows the art and not a number kept here.
  auto designed = make<EventReward>("EventReward");
  const double x = designed->cardList.x();
  auto r = reveal(reward);
  EXPECT_EQ(r->cardList.x(), x);
  EXPECT_TRUE(r->arrowMore.visible());
}

TEST_F(EventRewardTest, ReelsStartAfterTheCountAndAPressShowsEveryCard) {
  cosmetic.set({0.95});
  auto reward = std::make_shared<Reward>(10);
  reward->CARDS = {unit(1), unit(2)};
  reward->CARDS[0]->originalTier = 1;
  reward->CARDS[0]->originalTribe = "UNIT2";
  auto r = reveal(reward);
  MouseEvent press{events::MouseDown, Point{}};
  r->cardList.dispatch(press);  // during the count: nothing spins yet
  run(2000);
  for (const auto& v : r->cards()) EXPECT_TRUE(v->spinning());
  EXPECT_EQ(r->cards()[1]->reel()->numChildren(), 3 + 9) << "three boosters, eight vikings and one a tier up";
  // This card has an original tier and tribe set, and its reel draws on three tribes of eight
  // faces: 24 in place of 8, so 28 children with the boosters and the one a tier up.
  EXPECT_EQ(r->cards()[0]->reel()->numChildren(), 3 + 24 + 1) << "every tribe";
  int named = 0;
  for (const auto& face : r->cards()[1]->reel()->children()) {
    auto* view = dynamic_cast<CardGraphics*>(face.get());
    // Boosters on the reel are passed over here; the count of nine after the loop proves that
    // names were really compared.
    if (!view || !view->unitCard) continue;
    const auto& names = UnitNames::pool(view->unitCard->gender == 1 ? "F" : "M", view->unitCard->unitType);
    EXPECT_NE(std::find(names.begin(), names.end(), view->nameText.text()), names.end())
        << "the reel's vikings carry names of their tribe, not \"" << view->nameText.text() << "\"";
    ++named;
  }
  EXPECT_EQ(named, 9);
  run(1000);
  r->cardList.dispatch(press);
  for (const auto& v : r->cards()) {
    EXPECT_FALSE(v->spinning());
    EXPECT_FALSE(v->blankBg.visible());
  }
}

TEST_F(EventRewardTest, ClosingEarlyStopsEverything) {
  auto reward = std::make_shared<Reward>(300, 40);
  reward->CARDS = {unit(1)};
  auto r = reveal(reward);
  run(300);
  // The reveal leaves the stage at 300 ms, before the count begins. r still owns it, so its state
  // can be read 3000 ms later, well past the time when the count and the reels would have run.
  engine.stage().removeChild(r.get());
  run(3000);
  EXPECT_FALSE(r->counting());
  EXPECT_EQ(r->goldText.text(), "0");
  EXPECT_FALSE(r->cards()[0]->spinning());
}

TEST_F(EventRewardTest, IncomeIconsShowTheExpectedCards) {
  auto icons = make<IncomeCards>("IncomeCards");
  Tile base(1, "BASE", 3);
  icons->init(base, nullptr);
  EXPECT_EQ(icons->numCards, 1);
  EXPECT_TRUE(icons->icon(0).visible());
  EXPECT_FALSE(icons->icon(1).visible());
  EXPECT_NEAR(icons->icon(0).masking.width(), IncomeCard::kMaskUnit, 1e-9);

  Tile rich(2, "FARM", 3);
  rich.foodPoints = 2;  // 50 % base, 35 % for the food, 50 % for all three objectives
  rich.objectives = {1, 1, 1};
  // The parts add up to 0.5 + 0.35 + 0.5 = 1.35 cards, drawn as one full icon and a second whose
  // mask is 0.35 of a unit wide.
  icons->init(rich, nullptr, true);
  EXPECT_NEAR(icons->numCards, 1.35, 1e-9);
  ASSERT_TRUE(icons->icon(1).visible());
  EXPECT_NEAR(icons->icon(1).masking.width(), 0.35 * IncomeCard::kMaskUnit, 1e-9);
  EXPECT_EQ(icons->icon(0).x(), -50);
  EXPECT_EQ(icons->icon(1).x(), -2);

  Tile poor(3, "FARM", 3);
  icons->init(poor, nullptr);
  EXPECT_FALSE(icons->icon(1).visible()) << "a redraw hides the icons no longer needed";
  EXPECT_NEAR(icons->icon(0).masking.width(), 0.5 * IncomeCard::kMaskUnit, 1e-9);
}

}  // namespace
}  // namespace rf
