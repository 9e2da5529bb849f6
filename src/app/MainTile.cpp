/*
 * Creates a fresh panel for each opening, keeps it in Main as the current one, and answers its
 * events until hideInvadeScreen clears it. The events are hooked up before the panel is filled, so
 * one raised during init is already heard. A request for the income hint at that moment is held in
 * two flags and served once the panel is on the stack. Hints meant to appear once leave an entry
 * in the save, and its presence is what later calls test.
 */
#include "app/MainTile.h"

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/time/Scheduler.h"
#include "model/Cards/CardCollection.h"
#include "model/Player.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"
#include "screens/Tiles/AllyItem.h"
#include "screens/Tiles/IncomeItems.h"
#include "screens/Tiles/InvadeScreen.h"
#include "screens/Tiles/Objectives.h"
#include "screens/Tiles/TileGraphics.h"
#include "screens/Tiles/Collection.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/popups/PopupKit.h"

namespace rf {

namespace {

// Names the panel on the screen stack. MainTileInvasion asks isShown for the same text, so a
// change here alone would keep it from finding the open panel.
constexpr std::string_view kPanel = "invadeScreen";
constexpr std::string_view kHelpRecommended = "help_recommended";
constexpr std::string_view kHelpScouting = "help_scouting";
constexpr std::string_view kHelpSameTribe = "help_SAME_TRIBE";
constexpr std::string_view kHelpMoreIncome = "help_more_income";

}  // namespace

// Scouting must be active and both ids must match: with tile 7 of board 2 being scouted, tile 7 of
// board 3 is no target. The board compared is the current one in Main, not one read from the tile.
bool MainTile::isScoutingTarget(const Tile& tile) const {
  return m_.save.text(keys::ScoutingActive) == keys::Yes && m_.save.get(keys::ScoutingBoardID).real() == m_.boardID &&
         m_.save.get(keys::ScoutingID).real() == tile.ID;
}

void MainTile::showInvadeScreen(const std::shared_ptr<Tile>& tile, bool tutorial) {
  if (!tile) return;
  auto panel = ClipLibrary::current()->makeAs<InvadeScreen>("InvadeScreen");
  m_.invadeScreen = panel;
  panel->setName(std::string(kPanel));
  // Needs m_.invadeScreen set just above, and has to come before init so that events sent during
  // the filling find their handlers.
  wire();
  filling_ = true;
  panel->init(tile, isScoutingTarget(*tile), m_.player, tutorial);
  // The box appears only above the limit; a collection of exactly CARDS_DECK_MAX unit cards still
  // hides it.
  if (static_cast<double>(m_.player->cards->unitCards.size()) > GAMERULES::CARDS_DECK_MAX) {
    panel->recommendedBox.setVisible(true);
    showRecommended();
  } else {
    panel->recommendedBox.setVisible(false);
  }
  panel->fadeIn();
  m_.stack.open(panel, kPanel);
  filling_ = false;
  // The hint asked for while the panel was filled opens now, above it.
  if (moreIncomeWaiting_) showHelpMoreIncome();
  // The LAND step leads to the INVADE lesson, and a tutorial opening at another step to INVADE_2.
  if (tutorial) m_.progression.checkTutorials(m_.tutorialStep == "LAND" ? "INVADE" : "INVADE_2");
  // Shown once per save, on the first panel opened over a tile without any scouting points.
  if (tile->scoutingPoints == 0 && !m_.save.has(kHelpScouting)) {
    m_.popups.showFeedbackDialog("#scouting", "#scouting_text");
    m_.save.set(kHelpScouting, keys::Ok);
    m_.save.flush();
  }
}

void MainTile::wire() {
  InvadeScreen& p = *m_.invadeScreen;
  p.on(popup::kCloseWindow, this, "close", [this](Event&) { hideInvadeScreen(); });
  p.on(InvadeScreen::kScout, this, "scout", [this](Event&) {
    // Looks the panel up again when the event comes, since Main's pointer may have been cleared
    // after the handlers were attached.
    if (m_.invadeScreen) m_.scouting.scoutTile(*m_.invadeScreen->tile);
  });
  p.on(InvadeScreen::kInvade, this, "invade", [this](Event&) { m_.invasion.invadeTile(); });
  p.on(InvadeScreen::kMoreAp, this, "moreAp", [this](Event& e) { m_.popups.showRefillScreenAp(&e); });
  p.on(InvadeScreen::kMoreFood, this, "moreFood", [this](Event& e) { showMoreFood(&e); });
  p.on(IncomeItems::kMoreIncome, this, "moreIncome", [this](Event& e) { showHelpMoreIncome(&e); });
  p.on(InvadeScreen::kSameTribe, this, "sameTribe", [this](Event& e) { showHelpSameTribe(&e); });
  p.recommendedBox.child("helpBtn").on(events::MouseDown, this, "recommended",
                                       [this](Event& e) { showHelpRecommended(&e); });
  p.helpIncomeBtn.on(events::MouseDown, this, "helpTile", [this](Event& e) { showHelpTile(&e); });
  p.helpCancelBtn.on(events::MouseDown, this, "helpCancel", [this](Event& e) { showHelpCancel(&e); });
  p.objectives.helpObjectivesBtn.on(events::MouseDown, this, "helpObjectives",
                                    [this](Event& e) { showHelpObjectives(&e); });
  p.incomeItems.on(events::MouseDown, this, "helpIncome", [this](Event& e) { showHelpIncome(&e); });
  // The slot takes a press on any of its pictures as its own.
  p.tileGraphics.allyItem.setMouseChildren(false);
  p.tileGraphics.allyItem.on(events::MouseDown, this, "allies", [this](Event& e) { m_.social.showAllies(&e); });
}

void MainTile::showRecommended() {
  if (m_.save.has(kHelpRecommended)) return;
  // Marked as seen before the delay, so reopening the panel within those 0.3 seconds does not
  // schedule the hint twice.
  m_.save.set(kHelpRecommended, keys::Ok);
  m_.save.flush();
  if (auto* scheduler = Scheduler::current()) {
    scheduler->delayedCall(kHintDelaySeconds, this, "recommended", [this] { m_.popups.showGameInfo("RECOMMENDED"); });
  }
}

// Ignores calls when the panel is not shown, so closing twice is harmless to the zoom and the
// save.
void MainTile::hideInvadeScreen(bool fast) {
  if (!m_.isShown(kPanel) || !m_.invadeScreen) return;
  // A reference of its own keeps the panel and its tile usable while the stack closes it and
  // Main's pointer is cleared.
  auto panel = m_.invadeScreen;
  if (panel->tile) m_.boardView.resetBoardZoom(fast, panel->tile);
  // The redraw and the save are spent only on a tile the panel reports as changed. The board may
  // hold no view for that tile, hence the inner test.
  if (panel->tileUpdated && panel->tile && m_.boardView.currentBoard) {
    if (auto* view = m_.boardView.currentBoard->tileView(static_cast<int>(panel->tile->ID))) view->updateGraphics();
    m_.save.saveGame();
  }
  m_.stack.close(kPanel);
  m_.invadeScreen = nullptr;
}

void MainTile::showMoreFood(Event*) { m_.popups.showFeedbackDialog("#food", "#more_food"); }

// Called during the filling, it only notes the wish, and showInvadeScreen calls it again once the
// panel is open.
void MainTile::showHelpMoreIncome(Event*) {
  if (filling_) {
    moreIncomeWaiting_ = true;
    return;
  }
  // Cleared before the test for a hint already seen; otherwise the wish would linger and be served
  // again at the next panel.
  moreIncomeWaiting_ = false;
  if (m_.save.has(kHelpMoreIncome)) return;
  m_.popups.showFeedbackDialog("#cards_income_header", "#cards_income_text");
  m_.save.set(kHelpMoreIncome, keys::Ok);
  m_.save.flush();
}

void MainTile::showHelpSameTribe(Event*) {
  if (m_.save.has(kHelpSameTribe) || !m_.invadeScreen) return;
  m_.save.set(kHelpSameTribe, keys::Ok);
  m_.save.flush();
  // A short pause without input, so that the tap that opened the panel cannot close the box.
  auto panel = m_.invadeScreen;
  panel->setMouseChildren(false);
  if (auto* scheduler = Scheduler::current()) {
    // The callback holds the panel itself, so input is restored on the same object even if it was
    // closed or replaced during the pause.
    scheduler->delayedCall(kSameTribeBlockSeconds, this, "sameTribe", [this, panel] {
      panel->setMouseChildren(true);
      m_.popups.showGameInfo("SAME_TRIBE");
    });
  }
}

void MainTile::showHelpRecommended(Event*) {
  m_.popups.showFeedbackDialog("#recommended_header", "#recommended_text2");
}

void MainTile::showHelpTile(Event*) {
  if (!m_.invadeScreen || !m_.invadeScreen->tile) return;
  const InvadeScreen& p = *m_.invadeScreen;
  // The info box is chosen by tile type: a tile of type FARM asks for TILE_FARM.
  m_.popups.showGameInfoBox(p.helpTitle(), p.helpText(), "TILE_" + p.tile->TYPE, {}, {}, {}, false);
}

void MainTile::showHelpCancel(Event*) { m_.popups.showFeedbackDialog("#income", "#income_barracks"); }

void MainTile::showHelpObjectives(Event*) { m_.popups.showGameInfo("INVASION_OBJECTIVES"); }

void MainTile::showHelpIncome(Event*) { m_.popups.showFeedbackDialog("#income", "#income_text2"); }

}  // namespace rf
