/*
 * Shows the permanent upgrades and turns a press on one into a purchase request. The constructor
 * sets the labels and handlers once; init then fills each row from the player's level and gold and
 * must be called again after a purchase. A press leads to buy, which reads the level afresh,
 * stores the offer in upgradeItem and dispatches the event. No gold is taken and no level is
 * raised here.
 */
#include "screens/Upgrades/Upgrades.h"

#include <cmath>

#include "core/Numbers.h"
#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "model/Kinds.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Training/TrainingItems.h"
#include "ui/Buttons/ButtonPurchase.h"
#include "ui/MenuItems/SkillMeter.h"
#include "ui/Tabs/Tabs.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/NumberManager.h"

namespace rf {
namespace {

constexpr double kPercent = 100;

constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
    {"lang_xp", "#xp"},           {"lang_gold", "#gold"},         {"lang_mines", "#gold_mines"},
    {"lang_boosters", "#boosters"}, {"lang_vikings1", "#vikings"}, {"lang_vikings2", "#vikings"},
    {"lang_vikings3", "#vikings"}, {"lang_training", "#training"}};

constexpr std::pair<std::string_view, std::string_view> kTribeWords[] = {
    {"lang_vikings1", "#swedish"}, {"lang_vikings2", "#danish"}, {"lang_vikings3", "#icelandic"}};

constexpr std::pair<std::string_view, std::string_view> kTrainingLabels[] = {
    {"lang_attack", "#attack"}, {"lang_defence", "#defence"}, {"lang_farming", "#farming"},
    {"lang_items", "#items"},   {"lang_mastery", "#mastery"}};

std::string rowName(std::string_view type) { return "item" + std::string(type); }
// Upgrade levels are stored under a prefixed name, while the rules take the bare kind.
std::string levelName(std::string_view type) { return std::string(kind::UPGRADE_PREFIX) + std::string(type); }

}  // namespace

Upgrades::Upgrades()
    : trainingItems(child<TrainingItems>("trainingItems")), tabs(child<Tabs>("tabs")) {
  for (const auto& [field, key] : kLabels) popup::label(*this, field, key);
  // The three viking rows differ by tribe, which their label names before the word.
  for (const auto& [field, tribe] : kTribeWords) {
    // Relies on the label loop having run first: it reads the translated word back from the field
    // and puts the tribe and a line break before it.
    auto& label = popup::field(*this, field);
    label.setText(LangTool::translateQuick(tribe) + "\n" + label.text());
  }
  for (const auto& [field, key] : kTrainingLabels) popup::label(trainingItems, field, key);
  tabs.init("UPGRADES", "MASTERIES", "UPGRADES");
  child("trainingHint").setVisible(false);
  for (auto type : kKinds) {
    auto& row = child<MovieClip>(rowName(type));
    row.child<SkillMeter>("progressMeter").init("gold");
    // The captured view stays valid because it points into the static kKinds table.
    row.child("btn").on(events::MouseDown, this, std::string(type), [this, type](Event&) { buy(type); });
  }
}

std::string Upgrades::effectText(double effect) {
  // Effects are multipliers, so 1.08 becomes 0.08, then 8 and "+8%". Rounding removes the floating
  // point remainder that the subtraction leaves.
  return std::string("+").append(numberText(roundHalfUp((effect - 1) * kPercent))).append("%");
}

void Upgrades::init(const Player& player) {
  // Only the address is kept for later presses, so the player must outlive this screen or be
  // replaced by another init.
  player_ = &player;
  for (auto type : kKinds) {
    auto& row = child<MovieClip>(rowName(type));
    const std::uint32_t level = player.level(levelName(type));
    const std::uint32_t top = GAMERULES::getUpgradeLevelMax(type);
    auto& meter = row.child<SkillMeter>("progressMeter");
    meter.setText(effectText(GAMERULES::getUpgradeEffect(level, type)));
    meter.setSkill(level, top, level >= top);
    auto& btn = row.child<ButtonPurchase>("btn");
    // A row at its top level has no next price, so it must leave the loop before one is asked for.
    if (level >= top) {
      btn.setMax();
      continue;
    }
    // The meter shows the effect of the level already held, while the button asks for the next: at
    // level 3 it carries the price of level 4. Gold equal to the price is enough.
    const double price = GAMERULES::getUpgradePrice(level + 1, type);
    btn.init(price);
    if (player.gold >= price) {
      btn.enable();
    } else {
      btn.disable(true);
    }
  }
  popup::field(*this, "goldText").setText(NumberManager::applyDecimals(player.gold));
}

void Upgrades::buy(std::string_view type) {
  // Until init has supplied a player there is no level to price.
  if (!player_) return;
  auto& btn = child<MovieClip>(rowName(type)).child<ButtonPurchase>("btn");
  // The handler stays attached whatever the button's state, so this test is what stops a press on
  // a disabled one.
  if (!btn.isEnabled) return;
  const std::uint32_t next = player_->level(levelName(type)) + 1;
  // Filled before the dispatch, since listeners take the kind, effect, level and price of the
  // offer from here.
  upgradeItem.emplace(std::string(type), GAMERULES::getUpgradeEffect(next, type), next,
                      GAMERULES::getUpgradePrice(next, type));
  dispatch(kUpgrade);
}

}  // namespace rf
