/*
 * Fills the tasks box and the help page behind it. The box's constructor builds all rows with
 * their texts, rewards and press handlers, and init later ticks the finished ones. A press stores
 * the task's number and its translated header before the event goes out, which are the two values
 * that the help page's init takes. Both windows only send their close event and leave the closing
 * to a listener.
 */
#include "screens/Tutorials/TutorialsBox.h"

#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "model/rules/GAMERULES.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/FontManager.h"
#include "ui/util/NumberManager.h"
#include "ui/util/Zoomer.h"

namespace rf {
namespace {

std::string whole(double v) { return NumberManager::applyDecimals(v); }

std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

TutorialItem::TutorialItem() = default;

void TutorialItem::init(std::string_view textKey) {
  auto& text = child<TextField>("objectiveText");
  LangTool::translate(textKey, text);
  // Read back from the field, so the header is the translated text as shown and not the key.
  header = text.text();
}

CheckBox2& TutorialItem::checkbox() { return child<CheckBox2>("checkbox"); }

TutorialsBox::TutorialsBox() {
  // Adding 0.5 before floor rounds to the nearest whole: a base of 200 gives 40.5 and so 40.
  const std::string reward = whole(std::floor(GAMERULES::BOARD_RESOURCE_BASE * kRewardShare + 0.5));
  for (std::uint32_t id = 1; id <= kTasks; ++id) {
    auto& r = row(id);
    r.ID = id;
    r.checkbox().setChecked(false);
    r.init("#objectives" + std::to_string(id));
    r.child<TextField>("rewardText").setText(reward);
    // Shared by the row and its help button, so both choose the task in the same way. The header
    // is looked up at the press and not copied here.
    const auto choose = [this, id] {
      selectedTutorial = id;
      tutorialHeader = row(id).header;
      dispatch(kSelected);
    };
    popup::onPress(r, "hit", this, "row" + std::to_string(id), choose);
    popup::onPress(r, "helpBtn", this, "help" + std::to_string(id), choose);
  }
  popup::label(*this, "titleText", "#tutorials", false, true);
  for (const char* name : {"objectiveLabel", "objectiveLabel2"}) popup::label(*this, name, "#objective");
  for (const char* name : {"rewardLabel", "rewardLabel2"}) popup::label(*this, name, "#reward");
  for (const char* name : {"howtoLabel", "howtoLabel2"}) popup::label(*this, name, "#howto");
  auto& bonus = child<TextField>("bonusText");
  LangTool::translate("#tutorial_reward", bonus);
  popup::fillField(bonus, whole(GAMERULES::TUTORIALS_REWARD));
  // Matches the initial selectedTutorial, so number and header agree before any press. It must
  // follow the loop, which fills the row headers.
  tutorialHeader = row(kFirstChoice).header;
  popup::onPress(*this, "closeBtn", this, "close", [this] { dispatch(popup::kCloseWindow); });
  popup::gateInput(*this);
}

TutorialItem& TutorialsBox::row(std::uint32_t id) { return child<TutorialItem>("item" + std::to_string(id)); }

void TutorialsBox::init(const std::vector<std::uint32_t>& completed, const std::vector<std::uint32_t>& pending) {
  for (auto id : completed) {
    // Numbers outside 1 to 8 have no row and are passed over.
    if (id >= 1 && id <= kTasks) row(id).checkbox().setChecked(true);
  }
  auto* s = Scheduler::current();
  if (!s) return;
  // The pending list is captured by value, because the caller's vector may be gone when the
  // delayed call runs.
  s->delayedCall(kPulseDelayS, this, "pulse", [this, pending] {
    for (auto id : pending) {
      if (id >= 1 && id <= kTasks) Zoomer::zoom(row(id).checkbox());
    }
  });
}

TutorialObjectives::TutorialObjectives() {
  popup::onPress(*this, "closeBtn", this, "close", [this] { dispatch(popup::kCloseWindow); });
  popup::onPress(*this, "bg", this, "bg", [this] { dispatch(popup::kCloseWindow); });
  popup::gateInput(*this);
}

void TutorialObjectives::init(std::string_view header, std::uint32_t task) {
  std::string title(header);
  // Drops only the first dot, so "5. Gold" becomes "5 Gold". The test is needed because erase
  // throws when given npos.
  if (const auto dot = title.find('.'); dot != std::string::npos) title.erase(dot, 1);
  child<TextField>("titleText").setText(trimmed(FontManager::toFirstCaps(title)));
  // The frames of the pages clip are labelled with the plain task number.
  child<MovieClip>("pages").gotoAndStop(std::to_string(task));
  const std::string prefix = "#obj_" + std::to_string(task);
  const struct {
    const char* field;
    const char* suffix;
  } lines[] = {{"line1", "_1"}, {"line2", "_2"}, {"line3", "_3"}, {"extra", "_extra"}};
  for (const auto& l : lines) {
    auto& field = child<TextField>(l.field);
    const std::string key = prefix + l.suffix;
    // A task need not have every line: for task 5 the last key is "#obj_5_extra", and a key with
    // no text empties its field, so nothing from an earlier task remains.
    field.setText(LangTool::lookup(key).empty() ? "" : LangTool::translateQuick(key, true));
  }
  // Has to run after the loop, which would otherwise overwrite line1 and lose the filled-in cost.
  if (task == kGoldPage) popup::fillField(child<TextField>("line1"), whole(GAMERULES::UPGRADE_COST_GOLD));
}

}  // namespace rf
