/*
 * Runs the card screen and the chest box, and the one-time help that goes with them. The screen
 * raises events, a table routes them to handlers, and the handlers change the player or the save
 * and then refresh whichever screen is still open. cardScreen and chestBox are null while closed,
 * and that null is what lets the next opening through. Help keys are judged by whether they exist,
 * so a key once stored keeps its help from showing again.
 */
#include "app/MainCards.h"

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/ChestCard.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/CardBox.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardScreen.h"
#include "screens/Cards/ChestBox.h"
#include "screens/GameScreens/RewardBox.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/MenuItems/Hints.h"
#include "ui/MenuItems/Menu.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

namespace ev = cardScreenEvents;
constexpr std::string_view kCardScreen = "cardScreen";
constexpr std::string_view kChestBox = "chestBox";
constexpr std::string_view kMenuCards = "cards";
constexpr std::string_view kGameInfo = "gameInfo";
constexpr std::uint32_t kTutorialTaskArmory = 7;

}  // namespace

// Stores "OK" under a one-time key; false when it was stored before.
bool MainCards::onceFlag(std::string_view key) {
  // Marks the key before the caller shows anything, so a second event can't show the help twice.
  // It doesn't flush; a caller that needs the mark on disk at once does that itself, as
  // showCardScreen does.
  if (m_.save.has(key)) return false;
  m_.save.set(key, keys::Ok);
  return true;
}

void MainCards::wireCardScreen(CardScreen& screen) {
  struct Route {
    std::string_view event;
    void (MainCards::*handler)(Event*);
  };
  // EditCard has a null handler because showCardBox doesn't fit the common signature; the loop
  // skips it and it is connected separately below. A new event with a plain Event* handler needs
  // only a row here.
  static const Route kRoutes[] = {
      {buttonEvents::CloseWindow, &MainCards::hideCardScreen},
      {ev::ChestSelected, &MainCards::showChestBox},
      {ev::EditCard, nullptr},
      {ev::CardsSaved, &MainCards::cardsSaved},
      {ev::DeckReady, &MainCards::deckReady},
      {ev::DeckMany, &MainCards::deckMany},
      {ev::MoreCardsSwap, &MainCards::moreEditCards},
      {ev::BeginExchange, &MainCards::showCardListExchange},
      {ev::MoreCardsExchange, &MainCards::moreExchangeCards},
      {ev::BoosterFound, &MainCards::showBoosterInfo},
      {ev::ChestFound, &MainCards::showChestInfo},
      {ev::SortUpdated, &MainCards::updateSort},
  };
  for (const auto& route : kRoutes) {
    if (!route.handler) continue;
    // The event name also serves as the tag, which keeps the routes of this owner distinct.
    screen.on(route.event, this, route.event, [this, h = route.handler](Event& e) { (this->*h)(&e); });
  }
  // The unit box opens with its own default arguments.
  screen.on(ev::EditCard, this, ev::EditCard, [this](Event& e) { showCardBox(&e); });
  screen.child("helpBtn").on(events::MouseDown, this, "helpCards", [this](Event& e) { showHelpCards(&e); });
}

void MainCards::showCardScreen(Event*, bool tutorialActive, std::string_view tutorialType) {
  // A second call while the screen is open does nothing.
  if (cardScreen || !m_.player) return;
  if (m_.menu) m_.menu->deactivateButton(kMenuCards);
  cardScreen = ClipLibrary::current()->makeAs<CardScreen>("CardScreen");
  cardScreen->setName(std::string(kCardScreen));
  wireCardScreen(*cardScreen);
  cardScreen->init(*m_.player, m_.save.text(keys::CardSort), tutorialActive, tutorialType);
  // Directly above the menu bar, so the popups already open stay above it.
  const int menuAt = m_.menu ? m_.getChildIndex(m_.menu.get()) : -1;
  if (menuAt >= 0) {
    m_.addChildAt(cardScreen, menuAt + 1);
  } else {
    m_.addChild(cardScreen);
  }
  // During a tutorial neither the swipe hint nor the general help appears, and their keys stay
  // unset, so both can still come at a later opening.
  if (!tutorialActive && cardScreen) {
    // The hint needs more than kSwipeHintCards units in the list and returns at each opening until
    // the player has dragged once.
    if (!m_.save.has(cardKeys::CardsDragged) && cardScreen->unitCardList.numCardsAdded > kSwipeHintCards) {
      cardScreen->unitCardList.on(scrollEvents::DraggingCheck, this, "dragged",
                                  [this](Event& e) { unitsDragged(&e); });
      cardScreen->child<HelpSwiper>("helpSwiper").show();
    }
    if (onceFlag(cardKeys::HelpCards)) {
      m_.save.flush();
      m_.popups.showGameInfo("CARDS");
    }
  }
  m_.stack.updateBg();
}

void MainCards::hideCardScreen(Event*) {
  if (!cardScreen || !m_.isShown(kCardScreen)) return;
  // This copy keeps the screen alive until the function ends, even after the member is cleared.
  auto screen = cardScreen;
  screen->endBoost(true);
  m_.stack.close(kCardScreen);
  cardScreen = nullptr;
  // The game is saved before the cards are sent on, and only when a screen was really closed.
  m_.save.saveGame();
  m_.online.sendCardsSQL();
}

void MainCards::unitsDragged(Event*) {
  m_.save.set(cardKeys::CardsDragged, keys::Ok);
  m_.save.flush();
  if (!cardScreen) return;
  // Owner and tag must match those used in showCardScreen, or the listener would stay and fire on
  // each drag.
  cardScreen->unitCardList.off(scrollEvents::DraggingCheck, this, "dragged");
  cardScreen->child<HelpSwiper>("helpSwiper").hide();
}

void MainCards::showHelpCards(Event*) { m_.popups.showGameInfo("CARDS"); }

void MainCards::updateSort(Event*) {
  if (cardScreen) m_.save.set(keys::CardSort, cardScreen->unitSort);
}

void MainCards::showChestInfo(Event*) {
  if (onceFlag(cardKeys::HelpChest)) m_.popups.showGameInfo("CHEST");
}

void MainCards::showBoosterInfo(Event*) {
  if (onceFlag(cardKeys::HelpBooster)) m_.popups.showGameInfo("BOOSTER");
}

void MainCards::deckReady(Event*) {
  if (onceFlag(cardKeys::HelpDeckReady)) m_.popups.showGameInfo("SWAP");
}

// Held back while another help box is up: it shows at a later opening instead.
void MainCards::deckMany(Event*) {
  // The key is stored only if the help is really shown; onceFlag would use it up even while
  // another box is in the way.
  if (m_.isShown(kGameInfo) || m_.save.has(cardKeys::HelpDeckMany)) return;
  m_.save.set(cardKeys::HelpDeckMany, keys::Ok);
  m_.popups.showGameInfo("DECK_MANY");
}

// The toast translates its own text: it takes the key.
void MainCards::cardsSaved(Event*) { m_.stack.showToast("#deck_saved"); }

void MainCards::newConsumable(Event*) {
  if (onceFlag(cardKeys::HelpConsumable)) m_.popups.showFeedbackDialog("#consume_header", "#consume_text");
}

void MainCards::newBooster(Event*) {
  // Lights the menu button without storing the key: that happens in showBoosterInfo, so new
  // boosters keep lighting it until the help has been seen. newChest works the same way with
  // showChestInfo.
  if (!m_.save.has(cardKeys::HelpBooster) && m_.menu) m_.menu->activateButton(kMenuCards);
}

void MainCards::newChest(Event*) {
  if (!m_.save.has(cardKeys::HelpChest) && m_.menu) m_.menu->activateButton(kMenuCards);
}

void MainCards::updateArmory(Event*) {
  m_.tutorials.checkCompletedTutorial(kTutorialTaskArmory);
  m_.save.saveGame();
  if (!cardBox) return;
  // The card screen shows its own picture of the edited card, so it is refreshed apart from the
  // open box.
  if (cardScreen && cardBox->card) cardScreen->refreshCardGraphics(*cardBox->card);
  cardBox->refresh();
}

// ---- The chest box.

void MainCards::showChestBox(Event*) {
  // The chestBox test stops a second tap from opening another box over the first.
  if (!cardScreen || !cardScreen->selectedChest || chestBox) return;
  chestBox = ClipLibrary::current()->makeAs<ChestBox>("ChestBox");
  chestBox->init(cardScreen->selectedChest);
  chestBox->on(chestEvents::Open, this, "open", [this](Event& e) { openChest(&e); });
  chestBox->on(chestEvents::Sell, this, "sell", [this](Event& e) { sellChestConfirm(&e); });
  chestBox->on(buttonEvents::CloseWindow, this, "close", [this](Event& e) { hideChestBox(&e); });
  m_.stack.open(chestBox, kChestBox);
}

void MainCards::openChest(Event*) {
  if (!chestBox || !chestBox->chest) return;
  // Holds the chest through the rest of the function: removeCard takes it from the player and
  // hideChestBox drops the box, while reward still refers into it.
  auto chest = chestBox->chest;
  auto& player = *m_.player;
  // Stands in for a chest without a reward, so the steps below need no special case; it must live
  // as long as the reference.
  Reward empty;
  Reward& reward = chest->reward ? *chest->reward : empty;
  player.parseReward(reward);
  if (player.cards) player.cards->removeCard(*chest);
  hideChestBox();
  if (auto box = m_.purchases.getRewardBox()) {
    box->setChest(reward);
    box->initReward("#chest", reward, &player);
    m_.stack.open(box, "rewardBox");
  }
  // The chest and perhaps new boosters have changed the collection, so both lists are rebuilt if
  // the screen is up.
  if (cardScreen && m_.isShown(kCardScreen)) {
    cardScreen->updateChests();
    cardScreen->updateBoosters();
  }
  m_.save.saveGame();
}

void MainCards::sellChestConfirm(Event*) {
  if (!chestBox || !chestBox->chest) return;
  // The sale is only prepared here. The chest, item and price are left where the purchase share
  // can find them, and the chest box stays open until chestSold closes it.
  m_.purchases.boxChest = chestBox->chest;
  m_.currentItem = "SELL_CHEST";
  m_.currentPrice = GAMERULES::getChestAP(chestBox->chest->tier);
  m_.purchases.showBuyConfirm();
}

void MainCards::hideChestBox(Event*) {
  if (chestBox) m_.stack.close(kChestBox);
  chestBox = nullptr;
}

// Follows a completed sale: the box goes first, then the list is rebuilt without relying on the
// box.
void MainCards::chestSold() {
  hideChestBox();
  if (cardScreen && m_.isShown(kCardScreen)) cardScreen->updateChests();
}

// ---- The back key.

bool MainCards::closeByName(std::string_view name) {
  struct Closer {
    std::string_view name;
    void (MainCards::*close)(Event*);
  };
  // The card-list popup belongs to the battle share, so its row has a null closer that sends the
  // loop to m_.battle instead.
  static const Closer kClosers[] = {
      {"cardListExchange", &MainCards::hideCardListExchange}, {"cardListPopup", nullptr},
      {kChestBox, &MainCards::hideChestBox},                  {"cardBox", &MainCards::hideCardBox},
      {kCardScreen, &MainCards::hideCardScreen},
  };
  for (const auto& closer : kClosers) {
    if (closer.name != name) continue;
    if (closer.close) {
      (this->*closer.close)(nullptr);
    } else {
      m_.battle.hideCardListPopup();
    }
    // Closes the name on the stack as well, which also covers a closer that returned early.
    m_.stack.close(name);
    return true;
  }
  // Tells MainBoard::closeByName that the name isn't a card popup, so it goes on to the back-key
  // share.
  return false;
}

}  // namespace rf
