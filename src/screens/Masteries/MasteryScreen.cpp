/*
 * Fills the mastery rows from the player's data and turns a press on a row into a raised level.
 * The screen's init hands the chosen tribe to every row, and each row works out its own cost and
 * whether it can be bought. A purchase writes the level to the player and sends an event, which
 * the screen answers by running init again. Until init has stored a player, presses and tribe
 * changes do nothing.
 */
#include "screens/Masteries/MasteryScreen.h"

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "model/Kinds.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "ui/Tabs/Tabs.h"
#include "ui/Tabs/TabsTiers.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

constexpr std::string_view kDefault = "default";
constexpr std::string_view kActive = "active";
// The row names by position in the mastery list.
constexpr std::string_view kRowNames[] = {"#critical", "#spells", "#morale", "#abilities"};

}  // namespace

void Dots::init(std::uint32_t level) {
  // Items are numbered from 1, so level 3 lights item1 to item3, level 0 lights none and a level
  // above eight lights them all.
  for (std::uint32_t i = 1; i <= kCount; ++i) {
    child<MovieClip>("item" + numberText(i)).gotoAndStop(i <= level ? kActive : kDefault);
  }
}

namespace mastery {

Item::Item() {
  child("btn").on(events::MouseDown, this, "buy", [this](Event&) { buy(); });
}

void Item::init(Player& player, std::string_view kind, std::size_t position, std::uint32_t tribe) {
  player_ = &player;
  masteryType = std::string(kind);
  masteryUnit = tribe;
  // A position beyond the four names leaves the label as it is instead of reading past the array.
  if (position < std::size(kRowNames)) popup::label(*this, "textValue", kRowNames[position]);
  const double free = player.getMasteryPoints();
  const std::uint32_t level = player.level(MasteryScreen::levelName(tribe, kind));
  child<Dots>("dots").init(level);
  cost_ = GAMERULES::getMasteryCost(level);
  auto& btn = child<MovieClip>("btn");
  btn.child<TextField>("textValue").setText(numberText(cost_));
  canBuy_ = free >= cost_ && level < GAMERULES::MASTERY_LEVEL_MAX;
  btn.child("tint").setVisible(!canBuy_);
}

// Relies on canBuy_ from the last init, so the refill after a purchase is what stops a further
// press without enough points or at the top level. The level is written before the event, because
// the refill reads it back.
void Item::buy() {
  if (!canBuy_ || !player_) return;
  const std::string name = MasteryScreen::levelName(masteryUnit, masteryType);
  player_->setLevel(name, player_->level(name) + 1);
  dispatch(kUpdateMastery, true);
}

}  // namespace mastery

MasteryScreen::MasteryScreen() : tabs(child<Tabs>("tabs")) {
  tabs.init("UPGRADES", "MASTERIES", "MASTERIES");
  popup::label(*this, "lang_bonus", "#bonus_mastery");
  auto& selectors = child<TabsVikings>("cardType");
  selectors.on("UPDATE", this, "tribe", [this](Event&) {
    if (player_) init(*player_);
  });
  // The screen refills before the owner hears of the purchase.
  for (const auto& kind : GAMERULES::MASTERY_LIST) {
    row(kind).on(mastery::Item::kUpdateMastery, this, "refill", [this](Event&) {
      if (player_) init(*player_);
    });
  }
}

// Item::init and Item::buy both build the key here, so the level shown and the level raised are
// the same field.
std::string MasteryScreen::levelName(std::uint32_t tribe, std::string_view kind) {
  return std::string(kind::MASTERY_PREFIX) + "UNIT" + numberText(tribe) + "_" + std::string(kind);
}

mastery::Item& MasteryScreen::row(std::string_view kind) {
  return child<mastery::Item>("mastery" + std::string(kind));
}

void MasteryScreen::init(Player& player) {
  player_ = &player;
  popup::field(*this, "mpText").setText(numberText(player.getMasteryPoints()));
  selectedViking = child<TabsVikings>("cardType").selectedType;
  const auto& list = GAMERULES::MASTERY_LIST;
  for (std::size_t i = 0; i < list.size(); ++i) row(list[i]).init(player, list[i], i, selectedViking);
}

}  // namespace rf
