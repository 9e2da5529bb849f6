// The mining game in the real game: its sure find at each opening, training, level-ups, the
// scored challenge's targets, and closing.
#include "GameFixture.h"

#include "core/Random.h"
#include "model/LevelManager.h"
#include "model/ModelServices.h"
#include "model/Reward.h"
#include "model/Settings.h"
#include "screens/MiniGame2/ItemCollection.h"
#include "screens/MiniGame2/ItemRow.h"
#include "screens/MiniGame2/MiniGame2.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/Tabs/TabsStore.h"

namespace rf {
namespace {

// The game returned by open() belongs to main().mining and is gone after hideMiningGame(), so a
// test must not use the reference past that call. The help box is closed first so that it does not
// lie over the game.
struct MiningTest : GameFixture {
  MiniGame2& open() {
    main().mining.showMiningGame();
    settle();
    EXPECT_TRUE(main().mining.miningGame);
    main().stack.close("gameInfo");
    return *main().mining.miningGame;
  }
  // The correct side is read from the current row at each call, because a good tap brings the next
  // row down with a side of its own.
  static void hit(MiniGame2& game) { game.tap(game.itemCollection->currentRow().CORRECT); }
  static void miss(MiniGame2& game) { game.tap(game.itemCollection->currentRow().CORRECT == "left" ? "right" : "left"); }
  // The ASSERT leaves only this helper; the calling test goes on even when the challenge did not
  // switch on.
  static void challenge(MiniGame2& game) {
    game.practiceBox.updateChecked();
    ASSERT_TRUE(game.practiceBox.isChecked);
  }
};

TEST_F(MiningTest, EachOpeningFindsOneDepositForSurePaidSevenGoodTapsLater) {
  startAndPlay();
  // The second round shows that the sure find comes back with a new opening and is not a gift for
  // the first one only.
  for (int opening = 0; opening < 2; ++opening) {
    auto& game = open();
    EXPECT_TRUE(shown("miningGame"));
    EXPECT_TRUE(game.freeTry);
    // A real press on that half of the screen, through whatever lies above it.
    const double x = game.itemCollection->currentRow().CORRECT == "left" ? 300 : 980;
    engine->input().press(x, 400);
    engine->input().release(x, 400);
    settle();
    EXPECT_FALSE(game.freeTry);
    ASSERT_TRUE(game.reward);
    // The first good tap puts the deposit in the last row. Six more bring it down to the current
    // row, and the seventh after the find would pay it.
    const auto deposit = game.reward;
    EXPECT_EQ(game.itemCollection->rows.back()->reward, deposit);
    for (int i = 0; i < 6; ++i) hit(game);
    EXPECT_EQ(game.itemCollection->currentRow().reward, deposit);
    main().mining.hideMiningGame();
    EXPECT_FALSE(shown("miningGame"));
  }
}

TEST_F(MiningTest, AGoldFindTrainsTwiceAndALevelPaysPointsPastAHundred) {
  startAndPlay();
  auto& game = open();
  auto& p = player();
  // The sure find of a new opening is switched off, so that the scripted random number alone
  // decides whether a tap finds something.
  game.freeTry = false;
  // No find: 100 a tap.
  ScriptedRandom noFind({0.99999});
  {
    ModelServices::Scope scope(&noFind);
    const double before = p.miningSkill;
    hit(game);
    EXPECT_EQ(p.miningSkill, before + 100);
  }
  // A gold block reaching the bottom: 100 more, and its gold.
  auto gold = std::make_shared<Reward>(12);
  gold->TYPE = "GOLD";
  // Placed in the current row, the block is paid by the very next good tap: 100 skill for the tap
  // and 100 for the block make the 200 below.
  game.itemCollection->currentRow().reward = gold;
  const double skill = p.miningSkill, coins = p.gold;
  {
    ModelServices::Scope scope(&noFind);
    hit(game);
  }
  EXPECT_EQ(p.miningSkill, skill + 200);
  EXPECT_EQ(p.gold, coins + 12);
  EXPECT_EQ(game.sessionIncome, 12u);
  // The next mining level: 25 points even above 100.
  p.ap = 100;
  // 50 short of the level's end, so the 100 of one tap carries the skill over it.
  p.miningSkill = LevelManager::getLevel("mining", p.miningSkill).maxXp - 50;
  {
    ModelServices::Scope scope(&noFind);
    hit(game);
  }
  // 100 + 25 = 125: points won by a level are not cut at 100 as regeneration is.
  EXPECT_EQ(p.ap, 125);
  EXPECT_EQ(game.sessionIncomeAp, 25u);
  EXPECT_EQ(game.oldSkill, 2);
}

TEST_F(MiningTest, ScoreTargetsPayFourCrystalsEachOnlyTheFirstTime) {
  startAndPlay();
  auto& game = open();
  auto& p = player();
  struct Case {
    int score;
    double crystalsWon;
    std::uint32_t targets;
  } cases[] = {{0, 0, 0}, {100, 8, 2}, {100, 0, 2}, {125, 4, 3}};
  // Expected total of good taps over the finished games: 0, 100, 200, then 325. The miss that ends
  // a game is not counted.
  std::uint32_t count = 0;
  // Panel heights of the last game with an achievement and the last one without, compared after
  // the loop.
  double withAchievement = 0, without = 0;
  for (const auto& c : cases) {
    if (!game.practiceBox.isChecked) challenge(game);
    game.startGame();
    for (int i = 0; i < c.score; ++i) hit(game);
    // Read after the good taps and just before the miss, so that only the payment at the end of
    // the game is compared. A score of 100 passes two targets, 2 x 4 = 8; the second 100 pays
    // nothing; 125 passes a third for 4 more.
    const double crystals = p.crystals;
    miss(game);
    EXPECT_EQ(game.score, static_cast<std::uint32_t>(c.score));
    EXPECT_EQ(p.crystals, crystals + c.crystalsWon) << c.score;
    EXPECT_EQ(p.miniGameAchievements, c.targets) << c.score;
    EXPECT_TRUE(game.retryScreen.visible());
    EXPECT_FALSE(game.gameActive);
    // The result panel ends below its retry button, which comes below the achievement if any.
    auto& screen = game.retryScreen;
    // All bounds are taken in the screen's own coordinates, so that parts with different parents
    // can be compared.
    const Rect retry = screen.child("retryBtn").getBounds(&screen);
    const Rect panel = screen.child("panel").getBounds(&screen);
    const Rect won = screen.child("achievementReward").getBounds(&screen);
    EXPECT_EQ(screen.child("achievementReward").visible(), c.crystalsWon > 0) << c.score;
    EXPECT_LT(retry.bottom(), panel.bottom()) << c.score;
    EXPECT_GT(retry.y, screen.child("rankText").getBounds(&screen).bottom()) << c.score;
    if (c.crystalsWon > 0) {
      EXPECT_GE(retry.y, won.bottom()) << c.score;
    }
    (c.crystalsWon > 0 ? withAchievement : without) = panel.height;
    count += static_cast<std::uint32_t>(c.score);
    EXPECT_EQ(p.miniGameCount, count);
  }
  EXPECT_EQ(p.miniGameHighscore, 125u);
  EXPECT_LT(without, withAchievement) << "no empty room is left where no achievement shows";
}

TEST_F(MiningTest, ClosingMidChallengeKeepsNoBestAndTabsKeepTheVisitCounters) {
  startAndPlay();
  auto& game = open();
  // A value set by hand, to show that changing the tab leaves the visit's counters as they are.
  game.sessionIncome = 40;
  game.tabs.init(game.tabs.item2);
  EXPECT_EQ(game.selectedTab, "VIKING_XP");
  EXPECT_EQ(game.sessionIncome, 40u);
  EXPECT_FALSE(game.practiceBox.isChecked);
  EXPECT_EQ(game.score, 0u);
  game.tabs.init(game.tabs.item1);
  challenge(game);
  // Five good taps without a miss: the challenge is still running when the game is closed, so
  // neither the best score nor the tap count takes them in.
  for (int i = 0; i < 5; ++i) hit(game);
  EXPECT_TRUE(game.itemCollection->falling);
  main().mining.hideMiningGame();
  EXPECT_EQ(player().miniGameHighscore, 0u);
  EXPECT_EQ(player().miniGameCount, 0u);
  EXPECT_FALSE(main().mining.miningGame);
}

}  // namespace
}  // namespace rf

namespace rf {
namespace {

TEST_F(MiningTest, TheAchievementsBoxMarksTheTargetsAndHidesTrophiesWhenHighscoresAreOff) {
  startAndPlay();
  open();
  struct Case {
    bool highscores;
    std::uint32_t best;
    // The bar is 579.942 wide for a score of 180. A best of 90 fills half, 289.971, while 400 is
    // past the end and the fill stops at the full width.
    double fill;
  } cases[] = {{true, 90, 90.0 / 180 * 579.942}, {false, 400, 579.942}};
  for (const auto& c : cases) {
    main().settings->highscores = c.highscores;
    player().miniGameHighscore = c.best;
    // The box is opened afresh for each case, so it takes up the setting and the best score just
    // written.
    main().mining.showMiningAchievements();
    auto* box = main().getChildByName("miningAchievements")->asContainer();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->child("awards").visible(), c.highscores);
    auto& bar = box->child<DisplayObjectContainer>("bar");
    EXPECT_NEAR(bar.child("fill").width(), c.fill, 0.01);
    // The first target, 80, stands at 80 / 180 of the width, about 257.75; the sixth stands at the
    // very end, which is 180.
    EXPECT_NEAR(bar.child("marker1").x(), 80.0 / 180 * 579.942, 1e-9);
    EXPECT_NEAR(bar.child("marker6").x(), 579.942, 1e-9);
    main().mining.hideMiningAchievements();
    EXPECT_FALSE(shown("miningAchievements"));
  }
}

}  // namespace
}  // namespace rf
