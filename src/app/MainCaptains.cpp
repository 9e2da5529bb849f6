/*
 * Runs a ladder from the tap on the empire view to the start of the fight. A tap loads the bitmaps
 * behind the loading screen, and only then is the ladder built and opened. A fight request sets
 * the price and item, asks for confirmation the first time, and afterwards pays directly. Starting
 * the fight copies the chosen captain into the public fields, which the battle flow reads long
 * after the ladder has closed.
 */
#include "app/MainCaptains.h"

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "model/Cards/CardCollection.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Empire/CaptainScreen.h"
#include "screens/Empire/Captains.h"
#include "screens/Empire/EmpireScreen.h"
#include "ui/Bitmaps/CaptainBitmaps.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

constexpr std::string_view kCaptainScreen = "captainScreen";
constexpr std::string_view kUnit = "UNIT";

}  // namespace

void MainCaptains::showCaptainsMouse(Event& event) {
  const auto* entry = dynamic_cast<const Captains*>(event.target);
  const auto* small = entry ? dynamic_cast<const EmpireObjects*>(entry->parent()) : nullptr;
  if (!entry || !small) return;
  // Board and tribe are copied before the load starts, so the callback doesn't depend on the
  // tapped entry still existing.
  const double boardID = small->boardID;
  const std::uint32_t tribe = entry->unitSelected;
  m_.audio.playTapSound();
  m_.board.showLoadingScreen();
  CaptainBitmaps::loadBitmaps([this, boardID, tribe](const std::string&) { captainsReady(boardID, tribe); }, "");
}

void MainCaptains::captainsReady(double boardID, std::uint32_t tribe) {
  m_.board.hideLoadingScreen();
  showCaptains(boardID, std::to_string(tribe));
}

void MainCaptains::showCaptains(double boardID, std::string tribe) {
  // Brings both spellings to one form: "2" becomes "UNIT2", while "UNIT2" stays as it is.
  if (tribe.find(kUnit) == std::string::npos) tribe = std::string(kUnit) + tribe;
  // An open ladder is replaced rather than stacked, as after a won fight, when winCaptain calls
  // this again.
  if (captainScreen) hideCaptains();
  auto screen = ClipLibrary::current()->makeAs<CaptainScreen>("CaptainScreen");
  screen->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideCaptains(&e); });
  screen->recommendedBox.child("helpBtn").on("HELP", this, "help", [this](Event& e) { showHelpRecommended(&e); });
  // With isUser set, neither event is connected, so the ladder can be looked at but starts no
  // fight.
  if (!m_.isUser) {
    screen->on(CaptainScreen::kFightCaptain, this, "fight", [this](Event& e) { fightCaptainConfirm(&e); });
    screen->on(CaptainScreen::kMoreAp, this, "moreAp", [this](Event& e) { m_.popups.showRefillScreenAp(&e); });
  }
  captainScreen = screen;
  updateCaptains(boardID, tribe);
  // A recommendation helps only when there are more units than fit in a deck: with exactly
  // CARDS_DECK_MAX units the box stays hidden, with one more it shows.
  const bool manyVikings = m_.player->cards && m_.player->cards->unitCards.size() > GAMERULES::CARDS_DECK_MAX;
  screen->recommendedBox.setVisible(manyVikings);
  m_.stack.open(screen, kCaptainScreen);
  // The help opens over the ladder it explains, not beneath it.
  if (manyVikings && !m_.save.has(kHelpRecommended)) {
    m_.popups.showGameInfo("RECOMMENDED");
    m_.save.set(kHelpRecommended, keys::Ok);
    m_.save.flush();
    m_.stack.updateBg();
  }
}

void MainCaptains::updateCaptains(double boardID, const std::string& tribe) {
  if (!captainScreen) return;
  captainScreen->update({tribe, boardID, Captains::beaten(*m_.player, boardID, tribe)}, m_.player);
}

void MainCaptains::hideCaptains(Event*) {
  if (!m_.isShown(kCaptainScreen)) return;
  m_.stack.close(kCaptainScreen);
  captainScreen = nullptr;
}

void MainCaptains::fightCaptainConfirm(Event*) {
  // Set before the confirmation, which is called without arguments and so has to find price and
  // item here.
  m_.currentPrice = static_cast<std::uint32_t>(GAMERULES::AP_INVADE_COST);
  m_.currentItem = kFightItem;
  if (!m_.save.has(kConfirmed)) {
    // Asked once ever: the mark is set before any answer.
    m_.save.set(kConfirmed, keys::Ok);
    m_.popups.showBuyConfirm();
    return;
  }
  m_.points.decreaseAp(GAMERULES::AP_INVADE_COST);
  fightCaptain();
}

void MainCaptains::fightCaptain(Event*) {
  if (!captainScreen || !m_.isShown(kCaptainScreen)) return;
  // Has to be set before showPrepareScreen, which otherwise wouldn't take the captain branch.
  m_.isCaptain = true;
  captainDifficulty = captainScreen->selectedCaptain;
  captainType = captainScreen->unitType;
  captainBoardID = captainScreen->boardID;
  captainOpponent = GAMERULES::getCaptain(captainBoardID, captainDifficulty, captainType);
  // Read while the ladder is still open, as hideCaptains drops the screen that holds the choice.
  const bool recommended = captainScreen->recommended();
  m_.empire.hideEmpire(false);
  m_.battle.showPrepareScreen(recommended);
  // Closed only after the preparation is up; with debug_win the ladder stays, and winCaptain then
  // skips reopening it.
  if (!m_.debug_win) hideCaptains();
}

void MainCaptains::showHelpRecommended(Event*) {
  m_.popups.showFeedbackDialog("#recommended_header", "#recommended_text2");
}

}  // namespace rf
