// The clouds over the board in the running game: one layer for the run, carried above the tiles
// of each new board view, drifting left and renewed from the right, paused in the background.
#include "GameFixture.h"

#include "screens/Tiles/Cloud.h"
#include "screens/Tiles/CloudCollection.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"

namespace rf {
namespace {

struct EmpireCloudsTest : GameFixture {
  CloudCollection& clouds() { return *main().empire.cloudCollection; }
};

TEST_F(EmpireCloudsTest, CloudsDriftOverTheBoardAndAreRenewedFromTheRight) {
  startAndPlay();
  auto& board = *main().boardView.currentBoard;
  ASSERT_EQ(clouds().parent(), &board);
  EXPECT_EQ(board.getChildIndex(&clouds()), board.numChildren() - 1) << "above every tile";
  EXPECT_EQ(clouds().x(), board.tileView(73)->x());
  EXPECT_EQ(clouds().y(), board.tileView(75)->y());
  EXPECT_FALSE(clouds().mouseEnabled());
  ASSERT_GE(clouds().clouds.size(), 4u);
  for (const auto& cloud : clouds().clouds) {
    EXPECT_GE(cloud->y(), 0);
    EXPECT_LE(cloud->y(), CloudCollection::kAreaHeight);
    const double scale = cloud->scaleY();
    EXPECT_GE(scale, 0.98 - 1e-9);
    EXPECT_LE(scale, 1.54 + 1e-9);
    EXPECT_DOUBLE_EQ(std::abs(cloud->scaleX()), scale);
  }

  // Within ten seconds a new cloud comes in at the right edge; after forty every first cloud left.
  const Cloud* first = clouds().clouds.front().get();
  const double firstX = first->x();
  run(10.5);
  EXPECT_LT(first->x(), firstX);
  EXPECT_GE(clouds().clouds.size(), 5u);
  EXPECT_GT(clouds().clouds.back()->x(), 3000);
  run(30);
  for (const auto& cloud : clouds().clouds) EXPECT_NE(cloud.get(), first);
  EXPECT_LE(clouds().numChildren(), static_cast<int>(clouds().clouds.size())) << "gone clouds leave the layer";

  // A new board view takes the same layer.
  main().save.initGame();
  settle();
  EXPECT_EQ(clouds().parent(), main().boardView.currentBoard.get());
}

TEST_F(EmpireCloudsTest, TheBackgroundPausesAndHidesTheClouds) {
  startAndPlay();
  main().board.pauseClouds();
  run(0.6);
  EXPECT_FALSE(clouds().visible());
  std::vector<double> xs;
  for (const auto& cloud : clouds().clouds) xs.push_back(cloud->x());
  const std::size_t count = xs.size();
  run(20);
  ASSERT_EQ(clouds().clouds.size(), count) << "no spawns while paused";
  for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(clouds().clouds[i]->x(), xs[i]);

  main().board.resumeClouds();
  EXPECT_TRUE(clouds().visible());
  run(1);
  EXPECT_LT(clouds().clouds.front()->x(), xs.front());
  // A pause cancelled by a quick return never hides the layer.
  main().board.pauseClouds();
  main().board.resumeClouds();
  run(1);
  EXPECT_TRUE(clouds().visible());
}

}  // namespace
}  // namespace rf
