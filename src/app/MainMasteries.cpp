/*
 * Opens and closes the mastery screen, reacts to its events and turns mastery bonuses into the
 * percentages its dialogs show. Opening takes a screen from the clip library, wires its buttons
 * and tabs to methods here, initialises it with the player and then adds it to the display.
 * masteryScreen is the shared state: the help methods read the selected tribe from it and fall
 * back to tribe 1 while it is null.
 */
#include "app/MainMasteries.h"

#include "app/Main.h"
#include "core/Numbers.h"
#include "engine/clips/ClipLibrary.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Masteries/MasteryScreen.h"
#include "ui/Tabs/Tabs.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

constexpr std::string_view kScreenName = "masteryScreen";
constexpr double kPercent = 100;

// The rank a level reaches, highest first.
struct Rank {
  std::uint32_t level;
  std::string_view title;
};
// updateMastery matches these levels by equality, so a mastery at 6 gets its message and one at 7
// gets none.
constexpr Rank kRanks[] = {{8, "#grand_master"}, {6, "#master"}, {3, "#expert"}};

using Bonus = double (*)(const Player&, std::string_view);
struct HelpOf {
  std::string_view kind;
  Bonus bonus;
};
const HelpOf kBonuses[] = {{"CRITICAL", &GAMERULES::getMasteryCriticalBonus},
                           {"STRATEGY", &GAMERULES::getMasteryStrategyBonus},
                           {"MORALE", &GAMERULES::getMasteryMoraleBonus},
                           {"PROFESSION", &GAMERULES::getMasteryProfessionBonus}};

}  // namespace

// The pointer alone is not enough: the screen may have left the display while masteryScreen still
// holds it.
bool MainMasteries::isOpen() const { return masteryScreen && m_.isShown(kScreenName); }

void MainMasteries::showMasteryScreen(Event*) {
  m_.upgrades.hideStoreUpgrades();
  // A screen that is still up goes first, so two never lie on top of each other under the same
  // name.
  if (isOpen()) hideMasteryScreen();
  auto screen = std::dynamic_pointer_cast<MasteryScreen>(ClipLibrary::current()->make(MasteryScreen::kSymbol));
  if (!screen) return;
  screen->setName(std::string(kScreenName));
  screen->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideMasteryScreen(&e); });
  screen->on(mastery::Item::kUpdateMastery, this, "update", [this](Event& e) { updateMastery(&e); });
  popup::onPress(*screen, "helpBtnCRITICAL", this, "critical", [this] { showHelpCritical(); });
  popup::onPress(*screen, "helpBtnSTRATEGY", this, "strategy", [this] { showHelpStrategy(); });
  popup::onPress(*screen, "helpBtnMORALE", this, "morale", [this] { showHelpMorale(); });
  popup::onPress(*screen, "helpBtnPROFESSION", this, "profession", [this] { showHelpProfession(); });
  screen->tabs.on("SWITCH", this, "tabs", [this](Event& e) { m_.upgrades.showUpgrades(&e); });
  screen->init(*m_.player);
  masteryScreen = screen;
  m_.addChild(screen);
  m_.stack.updateBg();
}

// The pointer is cleared even when the screen is no longer displayed, which returns the help
// methods to tribe 1.
void MainMasteries::hideMasteryScreen(Event*) {
  if (masteryScreen && m_.isShown(kScreenName)) m_.removeChild(masteryScreen.get());
  masteryScreen = nullptr;
}

void MainMasteries::updateMastery(Event* event) {
  auto* row = event ? dynamic_cast<mastery::Item*>(event->target) : nullptr;
  // An event from anything but a mastery row ends here, before the tutorial check and the save.
  if (!row) return;
  const std::string unit = "UNIT" + numberText(row->masteryUnit);
  const std::uint32_t level = m_.player->level(MasteryScreen::levelName(row->masteryUnit, row->masteryType));
  // This bonus is a plain fraction, so 0.05 gives 5; the bonuses in bonusOf are factors and need 1
  // taken off first.
  const double step = roundHalfUp(GAMERULES::getMasterySkillBonus(*m_.player, unit, row->masteryType) * kPercent);
  for (const auto& rank : kRanks) {
    if (level != rank.level) continue;
    m_.popups.showFeedbackDialog(rank.title, "#mastery_bonus", numberText(step));
    break;
  }
  // Reached at any level, with or without a rank message.
  m_.tutorials.checkCompletedTutorial(kTutorialTaskMastery);
  m_.save.saveGame();
}

std::string MainMasteries::bonusOf(std::string_view kind) const {
  const std::uint32_t tribe = masteryScreen ? masteryScreen->selectedViking : 1;
  const std::string unit = "UNIT" + numberText(tribe);
  for (const auto& b : kBonuses) {
    // A factor of 1.15 becomes 0.15, then "15". A kind that is not in the table falls through to
    // "0".
    if (b.kind == kind) return numberText(roundHalfUp((b.bonus(*m_.player, unit) - 1) * kPercent));
  }
  return "0";
}

std::string MainMasteries::tribeName() const {
  const std::uint32_t tribe = masteryScreen ? masteryScreen->selectedViking : 1;
  const auto& names = GAMERULES::MOB_TYPES_NAMES;
  // Tribes count from 1 and the names from 0. The range check keeps tribe 0 from wrapping round to
  // a huge index.
  return tribe >= 1 && tribe <= names.size() ? names[tribe - 1] : std::string();
}

void MainMasteries::showHelpCritical(Event*) {
  m_.popups.showFeedbackDialog("#critical_header", "#critical_text", bonusOf("CRITICAL"), tribeName());
}

void MainMasteries::showHelpStrategy(Event*) {
  m_.popups.showFeedbackDialog("#spell_header", "#spell_text", bonusOf("STRATEGY"), tribeName());
}

void MainMasteries::showHelpMorale(Event*) {
  const std::string moraleEffect = numberText(roundHalfUp((GAMERULES::BATTLE_MORALE_EFFECT - 1) * kPercent));
  m_.popups.showGameInfoBox("#morale_header", "#morale_text", "morale", bonusOf("MORALE"), tribeName(), moraleEffect);
}

void MainMasteries::showHelpProfession(Event*) {
  // The tribe's name comes before the bonus here, the reverse of the other help texts; the order
  // decides which value fills which place in the text.
  m_.popups.showFeedbackDialog("#ability_header", "#ability_text", tribeName(), bonusOf("PROFESSION"));
}

}  // namespace rf
