// The battle flow in the real game: a battle screen set up by mode from the preparation's
// line-up and shown when ready, a victory's pay-out (rogues' gold, the quest, the tile, the
// reward popup), a defeat's settling (the rogues' share, deaths taken back), raids with their
// revenge and the captain's reward, and what the reward popup's closing does.
#include <set>

#include "GameFixture.h"
#include "model/Cards/ChestCard.h"
#include "model/Cards/UnitCard.h"
#include "model/DailyQuest.h"
#include "model/LevelManager.h"
#include "model/Reward.h"
#include "model/Social/RaidObject.h"
#include "model/Tiles/Tile.h"
#include "model/TimeManager.h"
#include "model/board/BoardGenerator.h"
#include "model/rules/GAMERULES.h"
#include "screens/Battle/BattleScreen.h"
#include "screens/GameScreens/RewardBox.h"
#include "screens/Prepare/PrepareScreen.h"
#include "screens/Social/UserScreen.h"

namespace rf {
namespace {

struct BattleFlowTest : GameFixture {
  void SetUp() override {
    startAndPlay();
    auto& q = *player().dailyQuest;
    q.TYPE = "WINS";
    q.targets = {5, 13, 28};
    q.target = 5;
    q.progress = 0;
    q.level = 0;
    q.completed = false;
    q.day = TimeManager::getTotalDays();
  }
  // The tile battle of the given board and tile, the preparation already done.
  BattleScreen& fightTile(double boardID, double id, std::string type = "GOLD") {
    auto tile = std::make_shared<Tile>(id, type, 2);
    tile->BOARD_ID = boardID;
    tile->unitSetup = 2;
    main().battle.battleTile = tile;
    main().battle.currentObjective = 1;
    return fight();
  }
  BattleScreen& fight() {
    main().battle.showPrepareScreen();
    settle();
    EXPECT_TRUE(shown("prepareScreen"));
    main().battle.prepareScreen->beginBattle();
    settle();
    EXPECT_TRUE(shown("battleScreen"));
    return *main().battle.battleScreen;
  }
  RewardBox* rewardBox() { return dynamic_cast<RewardBox*>(main().getChildByName("rewardBox")); }
};

TEST_F(BattleFlowTest, ATileBattleIsSetUpFromTheLineUpAndItsWinTakesTheTile) {
  auto& screen = fightTile(1, 12);
  EXPECT_TRUE(main().isBattle);
  EXPECT_EQ(screen.engine().mode(), BattleMode::Tile);
  EXPECT_EQ(screen.engine().tier, main().battle.battleTile->getTier());
  std::set<std::string> brought;
  for (const auto& c : screen.cardsUsedPlayer) brought.insert(c->GUID);
  EXPECT_EQ(brought,
            std::set<std::string>(main().battle.battleCards.begin(), main().battle.battleCards.end()));

  // The victory: its XP first, then the pay-out with half the gold again from the rogues.
  std::vector<double> xpBefore;
  for (const auto& c : screen.cardsUsedPlayer) xpBefore.push_back(c->xp);
  main().battle.victory_xp();
  for (std::size_t i = 0; i < xpBefore.size(); ++i) {
    EXPECT_EQ(screen.cardsUsedPlayer[i]->xp, xpBefore[i] + 100) << i;
  }
  screen.reward = Reward(100, 40);
  screen.rogueBonus = 0.5;
  // The tutorial task a tile win completes pays gold of its own.
  store().set(keys::TutorialsDone, std::string(keys::Yes));
  const double gold = player().gold;
  main().battle.victory();
  EXPECT_EQ(player().gold, gold + 150);
  EXPECT_TRUE(main().battle.battleTile->isOwned);
  EXPECT_EQ(main().battle.battleTile->objectives, std::vector<double>{1});
  EXPECT_EQ(player().dailyQuest->progress, 1u);
  EXPECT_FALSE(shown("battleScreen"));
  EXPECT_FALSE(main().battle.battleScreen);
  EXPECT_FALSE(main().isBattle);
  ASSERT_TRUE(rewardBox());
  EXPECT_EQ(rewardBox()->TYPE, "BATTLE");
}

TEST_F(BattleFlowTest, ADefeatKeepsTheRoguesShareAndTakesTheBattlesDeathsBack) {
  auto& screen = fightTile(1, 12);
  auto once = screen.cardsUsedPlayer[0];
  auto cleared = screen.cardsUsedPlayer[1];
  once->deadCount = 2;
  once->deadTime = 500;
  once->oldDeadTime = 100;
  // A count the weakness window already cleared during the battle stays at none.
  cleared->deadCount = 0;
  cleared->deadTime = 700;
  cleared->oldDeadTime = -1;
  screen.deadVikings = {once, cleared};
  screen.reward = Reward(100, 40);
  screen.rogueBonus = 0.25;
  const double gold = player().gold, xp = player().xp;
  const double vikingXp = once->xp;
  main().battle.defeat();
  EXPECT_EQ(player().gold, gold + 25);
  EXPECT_GT(player().xp, xp);
  EXPECT_GT(once->xp, vikingXp);
  EXPECT_EQ(once->deadCount, 1u);
  EXPECT_EQ(once->deadTime, 100);
  EXPECT_EQ(cleared->deadCount, 0u);
  EXPECT_EQ(cleared->deadTime, -1);
  EXPECT_FALSE(main().battle.battleTile->isOwned);
  EXPECT_EQ(player().dailyQuest->progress, 0u);
  EXPECT_FALSE(shown("battleScreen"));
  EXPECT_FALSE(rewardBox());
  EXPECT_FALSE(main().isBattle);
}

TEST_F(BattleFlowTest, TheQuestCountsOnlyTheWinsOfItsType) {
  struct Case {
    const char* type;
    bool strategyUsed, vikingDead;
    std::uint32_t steps;
  };
  const Case cases[] = {{"STRATEGY", true, false, 0},
                        {"STRATEGY", false, true, 1},
                        {"DYING", false, true, 0},
                        {"DYING", true, false, 1},
                        {"WINS", true, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.strategyUsed ? " strategy" : "") + (c.vikingDead ? " death" : ""));
    auto& q = *player().dailyQuest;
    q.TYPE = c.type;
    q.progress = 0;
    auto& screen = fightTile(1, 20);
    screen.strategyUsed = c.strategyUsed;
    screen.vikingDead = c.vikingDead;
    main().battle.victory();
    EXPECT_EQ(q.progress, c.steps);
    main().stack.close("rewardBox");
    main().stack.close("gameInfo");
  }
}

TEST_F(BattleFlowTest, ARaidRevengeGivesTheTileBackOnItsBoardAndEndsOnceAsRevenge) {
  auto target = std::make_shared<Player>();
  target->setPlayer();
  target->playerGUID = "raided-one";
  main().online.targetPlayer = target;
  // The avenged raid took tile 9 of board 2, which is not the board shown.
  auto lost = std::make_shared<Tile>(9, "GOLD", 1, 0, true, true);
  lost->BOARD_ID = 2;
  auto raid = std::make_shared<RaidObject>();
  raid->raidID = 77;
  raid->tile = lost;
  main().raidObjects = {raid};
  store().set(keys::RaidObject, raid);
  // The raid was started from the avenging player's row on the raids page.
  main().online.targetUser = {"raided-one", "Raided", "", raid};
  main().isRaiding = true;
  auto& screen = fight();
  EXPECT_EQ(screen.engine().mode(), BattleMode::Raid);
  const double won = player().raidsWon;
  main().battle.victory();
  EXPECT_EQ(main().raidStatus, "REVENGE");
  EXPECT_EQ(flag("raid_quit"), "NO");
  EXPECT_EQ(flag("raid_pending"), "YES");
  EXPECT_EQ(player().raidsWon, won + 1);
  EXPECT_TRUE(main().raidObjects.empty());
  auto stored = store().get(keys::boardTiles(2)).get(BoardGenerator::keyOf(9)).as<Tile>();
  ASSERT_TRUE(stored);
  EXPECT_FALSE(stored->lost);
  EXPECT_FALSE(main().isRaiding);
  // The profile opens afresh and no longer offers the revenge just won.
  ASSERT_TRUE(main().user.userScreen);
  EXPECT_TRUE(shown("userScreen"));
  EXPECT_FALSE(main().user.userScreen->isRevenge);
  EXPECT_FALSE(main().online.targetUser.raidObject);
}

TEST_F(BattleFlowTest, ALostRaidCountsAndTellsThePlayer) {
  auto target = std::make_shared<Player>();
  target->setPlayer();
  main().online.targetPlayer = target;
  main().isRaiding = true;
  fight();
  EXPECT_EQ(flag("raid_quit"), "YES");
  const double lost = player().raidsLost;
  main().battle.defeat();
  EXPECT_EQ(main().raidStatus, "DEFEAT");
  EXPECT_EQ(flag("raid_quit"), "NO");
  EXPECT_LE(player().raidsLost, std::max(lost + 1, 3 * player().raidsWon));
  EXPECT_TRUE(shown("dialog"));
  EXPECT_FALSE(main().isRaiding);
}

// A level gained while preparing (the invasion's points are saved then) is paid at once, and
// its box waits through the battle and its reward popup for the free board.
TEST_F(BattleFlowTest, ALevelGainedBeforeTheBattleShowsItsBoxOnlyOnTheFreeBoard) {
  auto tile = std::make_shared<Tile>(12, "GOLD", 2);
  tile->BOARD_ID = 1;
  tile->unitSetup = 2;
  main().battle.battleTile = tile;
  main().battle.currentObjective = 1;
  main().battle.showPrepareScreen();
  settle();
  const double crystals = player().crystals;
  main().currentLvlPlayer = static_cast<std::int32_t>(LevelManager::getLevel("player", player().xp).lvl);
  while (LevelManager::getLevel("player", player().xp).lvl < 6) {
    player().xp = LevelManager::getLevel("player", player().xp).maxXp;
  }
  main().save.saveGame();
  main().stack.unlockBoard();  // the board's zoom-back ends under the preparation
  settle();
  EXPECT_GT(player().crystals, crystals) << "paid when found";
  EXPECT_FALSE(shown("rewardBox")) << "no box over the preparation";
  main().battle.prepareScreen->beginBattle();
  settle();
  auto& screen = *main().battle.battleScreen;
  screen.reward = Reward(100, 40);
  main().battle.victory();
  settle();
  ASSERT_TRUE(rewardBox());
  EXPECT_EQ(rewardBox()->TYPE, "BATTLE") << "the victory's popup alone";
  rewardBox()->closeBtn.dispatch("CLOSE_WINDOW", true);
  settle();
  ASSERT_TRUE(rewardBox()) << "the level's box follows on the free board";
  EXPECT_NE(rewardBox()->TYPE, "BATTLE");
  EXPECT_FALSE(main().levels.delayedLevelUp);
}

TEST_F(BattleFlowTest, ACaptainWinCountsTheCaptainAndAddsAChestOfItsBoard) {
  main().isCaptain = true;
  main().captains.captainBoardID = 2;
  main().captains.captainDifficulty = 1;
  main().captains.captainType = "UNIT3";
  main().captains.captainOpponent = GAMERULES::getCaptain(2, 1, "UNIT3");
  auto& screen = fight();
  EXPECT_EQ(screen.engine().mode(), BattleMode::Captain);
  main().battle.victory();
  EXPECT_EQ(player().captainsDefeated["2_UNIT3"], 1);
  EXPECT_FALSE(main().isCaptain);
  ASSERT_TRUE(rewardBox());
}

TEST_F(BattleFlowTest, OnlyABattlesRewardPopupShowsThePendingQuestNotice) {
  for (const char* type : {"CHEST", "BATTLE"}) {
    SCOPED_TRACE(type);
    main().battle.questPending = true;
    auto box = main().purchases.getRewardBox();
    box->TYPE = type;
    main().addChild(box);
    run(1);
    box->closeBtn.dispatch("CLOSE_WINDOW", true);
    EXPECT_FALSE(shown("rewardBox"));
    EXPECT_EQ(main().battle.questPending, std::string(type) != "BATTLE");
    EXPECT_TRUE(main().boardActive);
  }
}

}  // namespace
}  // namespace rf
