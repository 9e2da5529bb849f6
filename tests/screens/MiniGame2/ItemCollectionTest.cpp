// The mining column: its pace by score, a fall that does not depend on the frame rate, the end
// line, and where a found deposit goes.
#include <gtest/gtest.h>

#include "core/Random.h"
#include "model/ModelServices.h"
#include "model/Reward.h"
#include "screens/MiniGame2/ItemCollection.h"
#include "screens/MiniGame2/ItemRow.h"
#include "screens/MiniGame2/MiningFrame.h"

namespace rf {
namespace {

// Members are built in order, so the scripted numbers are in place through the scope before the
// column is constructed. Moving the column above the scope would break that.
struct ItemCollectionTest : ::testing::Test {
  ScriptedRandom rules{{0.3, 0.7}};
  ModelServices::Scope scope{&rules};
  ItemCollection column;
};

// The speed is the time of one step in milliseconds, so a smaller number means a faster fall.
// Scores 1, 5 and 9 lie four rows apart and each is a step quicker: 20.1, 17.5, 15.5.
TEST_F(ItemCollectionTest, TheScoredFallQuickensEveryFourRows) {
  struct Case {
    int score;
    double speed;
  } cases[] = {{0, 23.1}, {1, 20.1}, {5, 17.5}, {9, 15.5}, {40, 7.6}, {80, 4.6}, {180, 2.3}};
  for (const auto& c : cases) {
    column.reset(false);
    for (int i = 0; i < c.score; ++i) column.removeCurrent();
    EXPECT_NEAR(column.speed, c.speed, 0.06) << c.score;
    EXPECT_EQ(column.rows.size(), 7u);
  }
  EXPECT_NEAR(column.speedIncrease, 0.972, 1e-9) << "it stops growing past 0.96";
}

TEST_F(ItemCollectionTest, TheFallCoversTheSameGroundAtAnyFrameRate) {
  ItemCollection other;
  for (auto* c : {&column, &other}) {
    c->reset(false);
    c->falling = true;  // as the first break would, without a scheduler
  }
  // Both columns get 1000 ms, one in 60 frames and the other in 200. The tolerance of 4 units is
  // the length of a single step.
  for (int i = 0; i < 60; ++i) column.fall(1000.0 / 60);
  for (int i = 0; i < 200; ++i) other.fall(5);
  EXPECT_NEAR(column.rows.front()->y(), other.rows.front()->y(), 4.0);
  EXPECT_GT(column.rows.front()->y(), 100);
}

TEST_F(ItemCollectionTest, TheGameEndsOnceWhenTheLowestRowPassesTheLine) {
  column.reset(false);
  column.falling = true;
  int ends = 0;
  column.on(miningEvents::GameOver, this, "over", [&](Event&) { ++ends; });
  column.fall(23.1 * 36);  // 144 units: not yet
  EXPECT_EQ(ends, 0);
  // Two more steps make 38 of 4 units, 152 in all, so the line is passed somewhere between 144 and
  // 152 units.
  column.fall(23.1 * 2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(column.falling);
  column.fall(1000);
  EXPECT_EQ(ends, 1);
}

TEST_F(ItemCollectionTest, AFoundDepositRidesTheNewTopRowAndComesDownSevenBreaksLater) {
  column.reset(true);
  auto deposit = std::make_shared<Reward>(10);
  deposit->TYPE = "GOLD";
  deposit->REWARD_TIER = 2;
  column.setDeposit(deposit);
  // The break adds a row at the back, which takes the deposit. With seven rows it stands six
  // behind the current one, so six further breaks bring it down.
  column.removeCurrent();
  EXPECT_EQ(column.rows.back()->reward, deposit);
  EXPECT_EQ(column.rows.back()->bitmapString, "GOLD3");
  for (int i = 0; i < 6; ++i) {
    EXPECT_NE(column.currentRow().reward, deposit) << i;
    column.removeCurrent();
  }
  EXPECT_EQ(column.currentRow().reward, deposit);
  // A new game drops what was still in the column.
  column.reset(true);
  for (const auto& row : column.rows) EXPECT_FALSE(row->reward);
}

TEST_F(ItemCollectionTest, ABlockSitsOnOneSideAndDepositsShowTheirKindAndTier) {
  struct Case {
    const char* type;
    std::uint32_t tier;
    const char* frame;
  } cases[] = {{"GOLD", 0, "GOLD1"}, {"AP", 3, "POINTS4"}, {"XP", 4, "XP5"}};
  // Tiers count from 0 and frames from 1, so AP of tier 3 gives POINTS4, the one kind here whose
  // frame has another name.
  for (const auto& c : cases) {
    Reward r;
    r.TYPE = c.type;
    r.REWARD_TIER = c.tier;
    EXPECT_EQ(ItemRow::depositFrame(r), c.frame);
  }
  column.reset(true);
  for (const auto& row : column.rows) {
    EXPECT_NE(row->left->visible(), row->right->visible());
    EXPECT_EQ(row->CORRECT == "left", row->left->visible());
  }
}

}  // namespace
}  // namespace rf
