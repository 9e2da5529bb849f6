/*
 * Hosts the mining game from the loading of its pictures to its closing. showMiningGame puts up
 * the loading screen and starts the load, whose callback miningScreenReady builds and wires the
 * game, swaps it for the board and may show the help. While it is open, its events lead to the
 * online, tutorial, analytics and card shares. hideMiningGame undoes the opening, saves and brings
 * the board back. miningGame is null while no game is open, and most methods test it first.
 */
#include "app/MainMining.h"

#include <string>

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/MiniGame2/GameAchievements.h"
#include "screens/MiniGame2/ItemCollection.h"
#include "screens/MiniGame2/MiniGame2.h"
#include "ui/Bitmaps/MiningBitmaps.h"
#include "ui/MenuItems/MenuItems.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/Zoomer.h"

namespace rf {
namespace {

constexpr std::string_view kName = "miningGame";
constexpr std::string_view kHelpMining = "help_MINING";
constexpr std::string_view kFreeMinigame = "FREE_MINIGAME";
constexpr std::string_view kAchievements = "miningAchievements";

}  // namespace

void MainMining::showMiningGame(Event*) {
  // loading_ covers the gap between the request and the callback, when miningGame is still null;
  // without it a second tap would start a second load and open two games.
  if (miningGame || loading_) return;
  m_.popups.hideRefillScreen();
  m_.board.showLoadingScreen();
  loading_ = true;
  MiningBitmaps::loadBitmaps([this] { miningScreenReady(); });
}

void MainMining::miningScreenReady() {
  loading_ = false;
  auto game = std::dynamic_pointer_cast<MiniGame2>(ClipLibrary::current()->make("MiniGame2"));
  if (!game) return;
  game->setName(std::string(kName));
  game->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideMiningGame(&e); });
  game->on(miningEvents::StoreResult, this, "result", [this](Event&) {
    // miningGame is assigned after init, so a result event raised during init finds it null and
    // sends nothing.
    if (miningGame) m_.online.storeResultMiningSQL(miningGame->score);
  });
  game->on(miningEvents::LevelUp, this, "level", [this](Event& e) { miningLevelUp(&e); });
  game->on(miningEvents::CardSelected, this, "card", [this](Event& e) { miningCardTapped(&e); });
  auto& resources = game->child<DisplayObjectContainer>("resourceItems");
  popup::onPress(resources, "rewardsBtn", this, "rewards", [this] { showMiningAchievements(); });
  popup::onPress(resources, "helpPracticeBtn", this, "practiceHelp", [this] { showHelpMiningPractice(); });
  popup::onPress(game->child<DisplayObjectContainer>("cardItems"), "helpBtn", this, "cardHelp",
                 [this] { showHelpMiningCard(); });
  // The second argument is true as long as the save store has no free-minigame entry.
  game->init(m_.player, !m_.save.has(kFreeMinigame));
  miningGame = game;
  m_.board.hideBoard();
  m_.board.hideLoadingScreen();
  m_.stack.open(game, kName);
  // The help appears on the first visit, and again on later visits while the mining skill is still
  // 0.
  if (!m_.save.has(kHelpMining) || m_.player->miningSkill == 0) {
    m_.save.set(kHelpMining, keys::Ok);
    m_.save.flush();
    m_.popups.showGameInfo("MINING");
  }
  m_.stack.updateBg();
}

void MainMining::hideMiningGame(Event*) {
  if (!miningGame) return;
  // This second reference keeps the game alive through the closing, the card upload and dispose,
  // whatever the stack lets go of.
  auto game = miningGame;
  m_.stack.close(kName);
  game->itemCollection->stopFall();
  // The cards go to the server only if the game marked them as changed during the visit.
  if (game->updateCards) m_.online.sendCardsSQL();
  game->dispose();
  miningGame = nullptr;
  m_.save.saveGame();
  m_.board.showBoard();
}

void MainMining::miningLevelUp(Event*) {
  m_.tutorials.checkCompletedTutorial(kTutorialTaskMining);
  if (miningGame) m_.analytics.design("LvlUpMining", miningGame->skillLevel);
}

void MainMining::miningCardTapped(Event*) {
  auto& player = *m_.player;
  if (!player.cards) return;
  // The battle deck in deck order, then every other viking in the collection's order.
  std::vector<std::shared_ptr<Card>> units;
  // The outer loop runs over the deck so that its order wins. With deck C, A and collection A, B,
  // C, D the list becomes C, A, B, D. A deck entry without a matching unit adds nothing.
  for (const auto& guid : player.cardDeck) {
    for (const auto& unit : player.cards->unitCards) {
      if (unit->GUID == guid) units.push_back(unit);
    }
  }
  for (const auto& unit : player.cards->unitCards) {
    if (!player.isCardInDeck(unit->GUID)) units.push_back(unit);
  }
  auto views = MainCards::convertCardsToGraphics(units, &player);
  const auto chosen = miningGame ? miningGame->selectedCard : nullptr;
  for (const auto& view : views) {
    auto* card = dynamic_cast<CardGraphics*>(view.get());
    // The views are made anew for each popup, so the earlier choice is found again by GUID and
    // marked.
    if (card && chosen && card->card && card->card->GUID == chosen->GUID) card->setSelected(true);
  }
  m_.cards.showCardListPopup(views, "MINING_CARDS", true);
}

void MainMining::showMiningAchievements(Event*) {
  // A second press while the box is up neither opens another nor plays the tap sound.
  if (m_.isShown(kAchievements)) return;
  auto box = std::dynamic_pointer_cast<GameAchievements>(ClipLibrary::current()->make("mining_GameAchievements"));
  if (!box) return;
  m_.audio.playTapSound();
  box->init(*m_.player, *m_.settings);
  box->on(popup::kCloseWindow, this, "closeAchievements", [this](Event& e) { hideMiningAchievements(&e); });
  m_.stack.open(box, kAchievements);
}

void MainMining::hideMiningAchievements(Event*) { m_.stack.close(kAchievements); }

void MainMining::showHelpMiningCard(Event*) {
  m_.popups.showFeedbackDialog("#mining_card_header", "#mining_card_text");
}

void MainMining::showHelpMiningPractice(Event*) { m_.popups.showGameInfo("MINING_PRACTICE"); }

void MainMining::regained(double points) {
  if (!miningGame || !m_.isShown(kName)) return;
  Zoomer::zoom(miningGame->apItem.icon());
  // The cast drops the fraction: 2.7 points add 2 to the session's income.
  miningGame->sessionIncomeAp += static_cast<std::uint32_t>(points);
  miningGame->updateSession();
}

// Unlike regained, this needs no visible game, so the ring stays current while something else is
// displayed.
void MainMining::showApSeconds(double seconds) {
  if (miningGame) miningGame->apItem.init(seconds);
}

}  // namespace rf
