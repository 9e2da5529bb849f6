/*
 * Runs the skill training list: the list gives each row its kind and turns a press on it into one
 * bubbling event, while the row draws its own level, time and meter. The list's init resets every
 * row to its idle look, so updateItem has to come after it to mark the running row again. Levels
 * are read from the player on each init and are not kept in the rows.
 */
#include "screens/Training/TrainingItems.h"

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "model/Kinds.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "ui/MenuItems/SkillMeter.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

constexpr std::string_view kDefault = "default";
constexpr std::string_view kActive = "active";

std::string levelName(std::string_view kind) { return std::string(kind::TRAINING_PREFIX) + std::string(kind); }

}  // namespace

TrainingItem::TrainingItem() {
  stop();
  child<SkillMeter>("progressMeter").init("blue");
  child("tint").setVisible(false);
  child<TextField>("duration").setMouseEnabled(false);
}

// Sets every visible part for both cases, maxed or not, so a row can be filled again after its
// level has changed. ID must be set first, since the level and the effect text are both looked up
// by it.
void TrainingItem::init(const Player& player, std::string_view timeText) {
  const std::uint32_t level = player.level(levelName(ID));
  const bool maxed = level >= GAMERULES::TRAINING_MAX;
  auto& btn = child<MovieClip>("btn");
  btn.gotoAndStop(kDefault);
  btn.setAlpha(maxed ? kDimAlpha : 1);
  setMouseEnabled(!maxed);
  setMouseChildren(!maxed);
  auto& duration = child<TextField>("duration");
  auto format = duration.format();
  // Undoes the tighter spacing that markRunning leaves on the field.
  format.letterSpacing = 0;
  duration.setFormat(format);
  duration.setText(maxed ? LangTool::translateQuick("#maxed", false, true) : std::string(timeText));
  duration.setAlpha(maxed ? 1 : kDimAlpha);
  child("tint").setVisible(maxed);
  isTraining = false;
  auto& meter = child<SkillMeter>("progressMeter");
  meter.setText(TrainingItems::effectText(ID, level));
  meter.setSkill(level, GAMERULES::TRAINING_MAX, maxed);
}

void TrainingItem::markRunning(std::string_view timeText) {
  auto& duration = child<TextField>("duration");
  auto format = duration.format();
  format.letterSpacing = kRunningSpacing;
  duration.setFormat(format);
  duration.setText(std::string(timeText));
  duration.setAlpha(1);
  isTraining = true;
  child<MovieClip>("btn").gotoAndStop(kActive);
}

TrainingItems::TrainingItems() {
  for (const auto& skill : GAMERULES::TRAINING_TYPES) {
    auto& row = item(skill);
    row.ID = skill;
    // The kind is stored before the event goes out, so a listener can read selectedID at once. A
    // maxed row has its mouse input switched off by init and does not get here.
    row.on(events::MouseDown, this, skill, [this, skill](Event&) {
      selectedID = skill;
      dispatch(kStartTraining, true);
    });
  }
}

TrainingItem& TrainingItems::item(std::string_view kind) { return child<TrainingItem>("item" + std::string(kind)); }

void TrainingItems::init(const Player& player, const std::vector<std::string>& timeTexts) {
  const auto& kinds = GAMERULES::TRAINING_TYPES;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // A list of times shorter than the list of kinds leaves the remaining rows with an empty time.
    item(kinds[i]).init(player, i < timeTexts.size() ? timeTexts[i] : std::string());
  }
}

void TrainingItems::updateItem(std::string_view kind, std::string_view text) {
  // "-1" and an empty kind both mean that no skill is running, so there is no row to mark.
  if (kind == "-1" || kind.empty()) return;
  item(kind).markRunning(text);
}

std::string TrainingItems::effectText(std::string_view skill, std::uint32_t level) {
  double paid = 0;
  const bool points = skill == kind::MASTERY || skill == kind::FOOD;
  // Adds up the reward of each level already gained, counted from 0: level 3 sums the rewards for
  // 0, 1 and 2. For other skills the loop does not run and the level itself becomes the
  // percentage.
  for (std::uint32_t l = 0; points && l < level; ++l) {
    paid += skill == kind::MASTERY ? GAMERULES::getTrainingRewardMastery(l) : GAMERULES::getTrainingRewardFood(l);
  }
  std::string text("+");
  return points ? text.append(numberText(paid)) : text.append(numberText(level)).append("%");
}

}  // namespace rf
