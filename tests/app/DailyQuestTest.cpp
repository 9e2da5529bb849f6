// The daily quest in the real game: each level's invasion points and notice, the badge's text,
// the end of a completed quest, a new day's quest, the very first quest and the quest's dialog.
#include "GameFixture.h"
#include "engine/text/TextField.h"
#include "model/DailyQuest.h"
#include "model/TimeManager.h"
#include "ui/popups/Dialog.h"

namespace rf {
namespace {

struct DailyQuestTest : GameFixture {
  DailyQuest& quest() { return *player().dailyQuest; }
  menu::DailyQuestGfx& symbol() { return main().menu->child<menu::DailyQuestGfx>("questSymbol"); }
  std::string badge() { return symbol().child<TextField>("textValue").text(); }
  // Today's quest of the given type, nothing done yet.
  void questOf(const std::string& type, std::vector<double> targets) {
    auto& q = quest();
    q.TYPE = type;
    q.targets = targets;
    q.target = static_cast<std::uint32_t>(targets[0]);
    q.progress = 0;
    q.level = 0;
    q.completed = false;
    q.day = TimeManager::getTotalDays();
    main().battle.updateDailyQuest();
  }
};

TEST_F(DailyQuestTest, EachLevelPaysAHundredPointsAtOnceAndTheBadgeCountsTowardsTheNext) {
  startAndPlay();
  questOf("WINS", {5, 13, 28});
  player().ap = 90;
  for (int i = 0; i < 4; ++i) quest().increaseProgress();
  EXPECT_EQ(player().ap, 90);
  quest().increaseProgress();
  EXPECT_EQ(player().ap, 190);
  EXPECT_TRUE(main().battle.questPending);
  main().battle.showQuestCompleted();
  EXPECT_FALSE(main().battle.questPending);
  EXPECT_EQ(badge(), "0/13");
  EXPECT_TRUE(symbol().visible());

  for (int i = 0; i < 13 + 28; ++i) quest().increaseProgress();
  EXPECT_TRUE(quest().completed);
  EXPECT_EQ(player().ap, 390);
  // Done for the day: more steps pay nothing, and the daily check leaves the badge up only
  // while the last level's notice waits.
  quest().increaseProgress();
  EXPECT_EQ(player().ap, 390);
  main().battle.checkDailyQuest();
  EXPECT_TRUE(symbol().visible());
  main().battle.showQuestCompleted();
  main().battle.checkDailyQuest();
  EXPECT_FALSE(symbol().visible());
}

TEST_F(DailyQuestTest, ANewDayReplacesTheQuestAndTheFirstQuestWaitsOutOfSight) {
  startAndPlay();
  questOf("DYING", {2, 5, 11});
  quest().increaseProgress();
  quest().day -= 1;
  main().battle.checkDailyQuest();
  EXPECT_EQ(quest().day, TimeManager::getTotalDays());
  EXPECT_EQ(quest().progress, 0u);
  EXPECT_EQ(quest().level, 0u);
  EXPECT_TRUE(quest().TYPE == "WINS" || quest().TYPE == "STRATEGY" || quest().TYPE == "DYING")
      << quest().TYPE;
  EXPECT_EQ(badge(), "0/" + std::to_string(quest().target));
  run(2);
  EXPECT_TRUE(symbol().visible());

  // Never drawn before: the record as a new game has it.
  quest().TYPE.clear();
  quest().day = 0;
  main().battle.checkDailyQuest();
  EXPECT_FALSE(quest().TYPE.empty());
  EXPECT_FALSE(symbol().visible());
}

TEST_F(DailyQuestTest, TheDialogNamesTheCurrentTargetAndThePointsALevelPays) {
  startAndPlay();
  const struct {
    const char* type;
    std::vector<double> targets;
  } cases[] = {{"WINS", {5, 13, 28}}, {"STRATEGY", {3, 8, 17}}, {"DYING", {2, 5, 11}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    questOf(c.type, c.targets);
    quest().increaseProgress();
    for (int i = 1; i < c.targets[0]; ++i) quest().increaseProgress();
    main().battle.showDailyQuest();
    auto* dialog = dynamic_cast<Dialog*>(main().getChildByName("dialog"));
    ASSERT_TRUE(dialog);
    const std::string text = dialog->feedbackText().text();
    EXPECT_NE(text.find(std::to_string(static_cast<int>(c.targets[1]))), std::string::npos) << text;
    EXPECT_NE(text.find("100"), std::string::npos) << text;
    main().stack.close("dialog");
  }
}

}  // namespace
}  // namespace rf
