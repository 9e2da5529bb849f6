/*
 * Opens the upgrades screen and wires its events to the parts that handle them: purchases,
 * training, masteries and the store. Each opening builds a new screen, held in upgradeScreen, and
 * closing drops it. The refill and the gold pulse first ask isOpen, so they may be called while
 * the screen is closed.
 */
#include "app/MainUpgrades.h"

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/time/Tweens.h"
#include "screens/Upgrades/Upgrades.h"
#include "screens/Training/TrainingItems.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/MenuItems/Menu.h"
#include "ui/Tabs/Tabs.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

constexpr std::string_view kScreenName = "upgradeScreen";
constexpr std::string_view kHelpSeen = "help_UPGRADES";
constexpr std::string_view kTrainingManual = "training_manual";

}  // namespace

// Both are needed: the pointer may still be set when the screen no longer stands among the shown
// children.
bool MainUpgrades::isOpen() const { return upgradeScreen && m_.isShown(kScreenName); }

void MainUpgrades::showUpgrades(Event*) {
  // Only a save without any training entry starts ATK; the value "-1" counts as an entry, so
  // nothing is started then.
  if (!m_.save.has(keys::TrainingID)) m_.training.startTraining("ATK");
  if (m_.menu) m_.menu->deactivateButton("upgrades");
  m_.masteries.hideMasteryScreen();
  if (isOpen()) hideStoreUpgrades();
  auto screen = std::dynamic_pointer_cast<Upgrades>(ClipLibrary::current()->make(Upgrades::kSymbol));
  if (!screen) return;
  screen->setName(std::string(kScreenName));
  screen->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideStoreUpgrades(&e); });
  screen->on(Upgrades::kUpgrade, this, "upgrade", [this](Event&) {
    // Checked when the event comes, since the item is a pointer that may be empty.
    if (upgradeScreen && upgradeScreen->upgradeItem) m_.purchases.upgradeItem(*upgradeScreen->upgradeItem);
  });
  screen->on(TrainingItems::kStartTraining, this, "training", [this](Event& e) { m_.training.switchTraining(&e); });
  screen->tabs.on("SWITCH", this, "tabs", [this](Event& e) { m_.masteries.showMasteryScreen(&e); });
  screen->on(buttonEvents::MoreGold, this, "gold", [this](Event& e) { notifyMoreGold(&e); });
  popup::onPress(*screen, "currencyBtn", this, "store", [this] { m_.progression.showStore(); });
  popup::onPress(*screen, "trainingHelpBtn", this, "help", [this] { m_.training.showHelpTraining(); });
  upgradeScreen = screen;
  m_.addChild(screen);
  // updateUpgradesContent tests isOpen, so the screen must be stored and added before this call or
  // it would stay unfilled.
  updateUpgradesContent();
  m_.training.updateTrainingItems();
  m_.training.updateTrainingTimer();
  updateTrainingHint();
  if (!m_.save.has(kHelpSeen)) {
    // Stored before the help opens, so it comes up by itself only on the first visit.
    m_.save.set(kHelpSeen, "OK");
    m_.save.flush();
    m_.popups.showGameInfo("UPGRADES");
  }
  m_.stack.updateBg();
}

void MainUpgrades::updateTrainingHint() {
  // Needs upgradeScreen to be set. The hint shows only with "-1" as the training entry and no
  // training manual in the save.
  auto& hint = upgradeScreen->child("trainingHint");
  const bool show = !m_.save.has(kTrainingManual) && m_.save.text(keys::TrainingID) == "-1";
  if (show) popup::label(*hint.asContainer(), "textValue", "#training_hint");
  hint.setVisible(show);
}

void MainUpgrades::hideStoreUpgrades(Event*) {
  if (upgradeScreen && m_.isShown(kScreenName)) m_.removeChild(upgradeScreen.get());
  upgradeScreen = nullptr;
}

void MainUpgrades::updateUpgradesContent() {
  if (isOpen()) upgradeScreen->init(*m_.player);
}

void MainUpgrades::notifyMoreGold(Event*) {
  if (!isOpen()) return;
  auto& item = upgradeScreen->child("currencyItem");
  auto* tweens = Tweens::current();
  // Left before the scaling, as without tweens the item would stay enlarged.
  if (!tweens) return;
  // Jumps to 1.25 and shrinks back to 1 within half a second, to draw the eye to the gold.
  item.setScaleX(kPulseScale);
  item.setScaleY(kPulseScale);
  tweens->to(item, kPulseS, {.scaleX = 1, .scaleY = 1});
}

}  // namespace rf
