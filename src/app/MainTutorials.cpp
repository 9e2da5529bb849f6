/*
 * Records finished tasks, pays for them and runs the two boxes that list and explain them. Two
 * lists in the save carry the state: the completed ids, which guard against paying twice, and the
 * pending ids, finished since the tasks box was last opened. A finished task goes into both, and
 * the total is checked afterwards; opening the box shows both lists and then empties the pending
 * one.
 */
#include "app/MainTutorials.h"

#include <algorithm>

#include "app/Main.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "engine/time/Scheduler.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "engine/clips/ClipLibrary.h"
#include "screens/Tutorials/TutorialsBox.h"
#include "ui/MenuItems/Menu.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

// Only numbers are compared; an entry of another kind counts as no match.
bool holds(const Value& list, std::uint32_t id) {
  const auto& l = list.list();
  return std::any_of(l.begin(), l.end(), [&](const Value& v) { return v.isReal() && v.real() == id; });
}

// An absent list (a store after a restore) reads as empty.
ValueList listAt(MainSave& save, std::string_view key) { return save.get(key).list(); }

// Drops entries that are not numbers, so the result can be shorter than the list.
std::vector<std::uint32_t> idsOf(const Value& list) {
  std::vector<std::uint32_t> ids;
  for (const auto& v : list.list()) {
    if (v.isReal()) ids.push_back(static_cast<std::uint32_t>(v.real()));
  }
  return ids;
}

}  // namespace

// May be called each time a task's condition is met: an id already completed, or all tasks done,
// returns before anything is paid.
void MainTutorials::checkCompletedTutorial(std::uint32_t id) {
  auto& save = m_.save;
  if (save.has(keys::TutorialsDone) || holds(save.get(keys::TutorialsCompleted), id)) return;
  auto pending = listAt(save, keys::PendingTutorials);
  pending.emplace_back(id);
  save.set(keys::PendingTutorials, pending);
  // Task 1 is paid without the sound and the toast.
  if (id != 1) {
    if (auto* s = Scheduler::current()) s->delayedCall(0, this, "success", [this] { m_.audio.playSuccess4Sound(); });
    m_.stack.showToast("#tutorial", "TUTORIAL");
  }
  // A share of 0.2 makes 40 gold from a base of 200.
  m_.player->gold += roundHalfUp(GAMERULES::BOARD_RESOURCE_BASE * kTaskGoldShare);
  auto done = listAt(save, keys::TutorialsCompleted);
  done.emplace_back(id);
  save.set(keys::TutorialsCompleted, done);
  save.saveGame();
  // Must follow the storing of the new id, or the last task would not be counted.
  checkCompletedTutorials();
  if (m_.menu) m_.menu->activateButton("tutorials");
}

void MainTutorials::checkCompletedTutorials(Event*) {
  auto& save = m_.save;
  // Comparing the size works because checkCompletedTutorial adds an id only once. The done key
  // keeps the crystals from being paid again.
  if (listAt(save, keys::TutorialsCompleted).size() == Main::numTutorials && !save.has(keys::TutorialsDone)) {
    m_.popups.showFeedbackDialog("#tutorials", "#tutorials_reward", std::to_string(GAMERULES::TUTORIALS_REWARD));
    m_.player->crystals += GAMERULES::TUTORIALS_REWARD;
    save.set(keys::TutorialsDone, keys::Yes);
    save.saveGame();
    m_.analytics.progression(true, {"TUTORIAL_EXTRA"});
  }
  // Stands outside the payment, so a later call with the tasks long done hides the menu item too.
  if (save.text(keys::TutorialsDone) == keys::Yes && m_.menu) m_.menu->hideTutorials();
}

void MainTutorials::showTutorials(Event*) {
  if (m_.tutorialsBox) return;
  m_.audio.playTapSound();
  if (m_.menu) m_.menu->deactivateButton("tutorials");
  auto box = ClipLibrary::current()->makeAs<TutorialsBox>("TutorialsBox");
  box->on(TutorialsBox::kSelected, this, "selected", [this](Event& e) { showObjectivesBox(&e); });
  box->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideTutorialsBox(&e); });
  box->init(idsOf(m_.save.get(keys::TutorialsCompleted)), idsOf(m_.save.get(keys::PendingTutorials)));
  m_.tutorialsBox = box;
  m_.stack.open(box, "tutorialsBox");
  // Emptied only after init has received the ids; done earlier, the box would get none as newly
  // finished.
  m_.save.set(keys::PendingTutorials, ValueList{});
  m_.stack.updateBg();
}

void MainTutorials::hideTutorialsBox(Event*) {
  m_.stack.close("tutorialsBox");
  m_.tutorialsBox = nullptr;
}

void MainTutorials::showObjectivesBox(Event*) {
  if (m_.objectivesBox) return;
  auto* tasks = dynamic_cast<TutorialsBox*>(m_.tutorialsBox.get());
  // Without an open tasks box the first task and a fixed header are used.
  const std::uint32_t task = tasks ? tasks->selectedTutorial : TutorialsBox::kFirstChoice;
  const std::string header = tasks ? tasks->tutorialHeader : LangTool::translateQuick("#objectives5");
  m_.audio.playTapSound();
  auto box = ClipLibrary::current()->makeAs<TutorialObjectives>("TutorialObjectives");
  box->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideObjectivesBox(&e); });
  box->init(header, task);
  m_.objectivesBox = box;
  m_.stack.open(box, "objectivesBox");
}

void MainTutorials::hideObjectivesBox(Event*) {
  m_.stack.close("objectivesBox");
  m_.objectivesBox = nullptr;
  // In the guided tutorial, closing this box also closes the tasks box beneath and leads on to
  // EVENT.
  if (m_.tutorialStep == "TUTORIALS_HELP") {
    hideTutorialsBox();
    m_.progression.checkTutorials("EVENT");
  }
}

void MainTutorials::showHelpEvents(Event*) { m_.popups.showFeedbackDialog("#income", "#income_text"); }

}  // namespace rf
