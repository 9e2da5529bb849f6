// Level-ups: the rewards of every level gained, one box for all of them, and the box waiting for
// a free board.
#include "GameFixture.h"

#include "model/LevelManager.h"

namespace rf {
namespace {

double xpOfLevel(double level) {
  double xp = 0;
  while (LevelManager::getLevel("player", xp).lvl < level) xp = LevelManager::getLevel("player", xp).maxXp;
  return xp;
}

struct LevelsTest : GameFixture {
  void reachLevel(double from, double to) {
    player().xp = xpOfLevel(from);
    main().currentLvlPlayer = static_cast<std::int32_t>(from);
    player().xp = xpOfLevel(to);
    main().save.saveGame();
  }
};

TEST_F(LevelsTest, EveryLevelGainedPaysItsCrystalsMasteryAndFood) {
  startAndPlay();
  struct Case {
    double from, to;
    std::uint32_t crystals, mastery, food;
    bool newSkill;
  } cases[] = {
      {4, 6, 6, 2, 0, true},     // mastery at 5, "ENRAGE3" at 6
      {9, 13, 12, 3, 2, true},   // mastery at 10, food at 13, "STUN2" at 12
      {4, 10, 18, 5, 1, true},   // mastery at 5 and 10, food at 8
      {13, 14, 3, 0, 0, false},  // a plain level
  };
  auto& levels = main().levels;
  for (const auto& c : cases) {
    const double crystals = player().crystals, mastery = player().masteryPoints, food = player().foodPoints;
    reachLevel(c.from, c.to);
    EXPECT_EQ(levels.crystalIncrease, c.crystals) << c.to;
    EXPECT_EQ(levels.mpIncrease, c.mastery) << c.to;
    EXPECT_EQ(levels.fpIncrease, c.food) << c.to;
    EXPECT_EQ(levels.newSkill, c.newSkill) << c.to;
    EXPECT_EQ(levels.numLevelsGained, c.to - c.from) << c.to;
    EXPECT_EQ(player().crystals, crystals + c.crystals) << c.to;
    EXPECT_EQ(player().masteryPoints, mastery + c.mastery) << c.to;
    EXPECT_EQ(player().foodPoints, food + c.food) << c.to;
    EXPECT_EQ(main().currentLvlPlayer, c.to);
  }
  // A second save finds nothing new.
  const double crystals = player().crystals;
  main().save.saveGame();
  EXPECT_EQ(player().crystals, crystals);
}

TEST_F(LevelsTest, ABusyBoardPaysAtOnceAndShowsTheBoxWhenItIsFreeAgain) {
  startAndPlay();
  main().stack.lockBoard();
  const double crystals = player().crystals;
  reachLevel(4, 5);
  EXPECT_EQ(player().crystals, crystals + 3) << "paid when found";
  EXPECT_TRUE(main().levels.delayedLevelUp);
  EXPECT_FALSE(shown("dialog"));
  EXPECT_FALSE(shown("rewardBox"));
  main().stack.unlockBoard();
  EXPECT_FALSE(main().levels.delayedLevelUp);
  EXPECT_TRUE(shown("rewardBox")) << "one box, shown once the board is free";
  main().stack.close("rewardBox");
  // Level 4 and more: the raiding hint shows, once.
  EXPECT_TRUE(shown("dialog"));
  EXPECT_EQ(flag("help_raiding"), "YES");
  main().stack.close("dialog");
  reachLevel(5, 6);
  EXPECT_FALSE(shown("dialog"));
}

TEST_F(LevelsTest, ARestoredEmpireBringsItsLevelsWithoutABox) {
  startAndPlay();
  main().isRestoring = true;
  const double crystals = player().crystals;
  reachLevel(1, 20);
  EXPECT_EQ(player().crystals, crystals);
  EXPECT_EQ(main().currentLvlPlayer, 1);
  EXPECT_FALSE(main().levels.delayedLevelUp);
}

}  // namespace
}  // namespace rf
