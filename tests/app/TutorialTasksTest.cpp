// The eight tutorial tasks: each pays once, all eight pay the crystals once, then nothing counts.
#include "GameFixture.h"

#include "engine/store/SaveStore.h"

namespace rf {
namespace {

using TutorialTasksTest = GameFixture;

// Each task pays 40 gold. Task 3 is reported twice and pays once, and the eighth brings the gold
// to 8 * 40 = 320 and adds the 6 crystals.
TEST_F(TutorialTasksTest, EachTaskPaysOnceAndTheEighthPaysTheCrystals) {
  startAndPlay();
  auto& tasks = main().tutorials;
  const double gold = player().gold, crystals = player().crystals;
  tasks.checkCompletedTutorial(3);
  tasks.checkCompletedTutorial(3);
  EXPECT_EQ(player().gold, gold + 40);
  EXPECT_TRUE(shown("toaster"));
  EXPECT_EQ(main().menu->child<MovieClip>("tutorialsItem").currentLabel(), "active");
  for (std::uint32_t id : {1, 2, 4, 5, 6, 7}) tasks.checkCompletedTutorial(id);
  // Seven tasks are done at this point, and the crystals wait for the last one.
  EXPECT_EQ(player().crystals, crystals);
  tasks.checkCompletedTutorial(8);
  EXPECT_EQ(player().gold, gold + 8 * 40);
  EXPECT_EQ(player().crystals, crystals + 6);
  EXPECT_EQ(flag("tutorialsDone"), "YES");
  EXPECT_TRUE(shown("dialog"));
  EXPECT_FALSE(main().menu->child("tutorialsItem").visible());
  // Emptying the list makes task 3 look unpaid again, so only tutorialsDone can stop a second
  // payment.
  store().set("tutorialsCompleted", ValueList{});
  tasks.checkCompletedTutorial(3);
  EXPECT_EQ(player().gold, gold + 8 * 40) << "after the final reward nothing pays";
}

TEST_F(TutorialTasksTest, TheFirstTaskPaysWithoutAToastAndASecondToastIsDropped) {
  startAndPlay();
  main().tutorials.checkCompletedTutorial(1);
  EXPECT_FALSE(shown("toaster"));
  main().tutorials.checkCompletedTutorial(2);
  main().tutorials.checkCompletedTutorial(4);
  int toasts = 0;
  // shown() would not tell one toast from two, so the children are counted by name.
  for (const auto& c : main().children()) toasts += c->name() == "toaster";
  EXPECT_EQ(toasts, 1);
  run(3);
  EXPECT_FALSE(shown("toaster")) << "the toast goes by itself";
}

// Both lists are missing rather than empty, and the task must treat them as empty: it pays and
// creates the pending list with one entry.
TEST_F(TutorialTasksTest, ATaskAfterARestoreWithNoPendingListStillCounts) {
  startAndPlay();
  store().erase("pendingTutorials");
  store().erase("tutorialsCompleted");
  const double gold = player().gold;
  main().tutorials.checkCompletedTutorial(5);
  EXPECT_EQ(player().gold, gold + 40);
  EXPECT_EQ(store().get("pendingTutorials").list().size(), 1u);
  main().tutorials.showTutorials();
  EXPECT_TRUE(store().get("pendingTutorials").list().empty()) << "opening the box empties the pending list";
}

}  // namespace
}  // namespace rf
