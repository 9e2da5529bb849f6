// The battle flow's preparation: opening the screen for the three kinds of battle, its help box,
// and the card-list popup through which a strategy slot gets its card.
#include <algorithm>
#include <map>

#include "app/Main.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "model/Cards/StrategyCard.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardListPopup.h"
#include "screens/MiniGame2/MiniGame2.h"
#include "screens/Prepare/PrepareEvents.h"
#include "screens/Prepare/PrepareScreen.h"
#include "screens/Prepare/StrategySelection.h"
#include "screens/Social/UserItems.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

constexpr std::string_view kPrepareName = "prepareScreen";
constexpr std::string_view kPopupName = "cardListPopup";
constexpr std::string_view kMiningName = "miningGame";
constexpr std::string_view kHelpPrepare = "PREPARE";
// A captain's preview always shows the strongest colour.
constexpr double kCaptainDifficulty = 4;
// Marks both a missing setup and a missing unit difficulty; raids and battles without a tile pass
// it on to the screen.
constexpr double kNoSetup = -1;

// What the preparation is opened with, by the kind of battle.
struct Opening {
  // Filled by position in showPrepareScreen, so the order of the fields matters; those left out
  // keep the defaults given here.
  std::vector<std::string> cards;
  bool autoSelect = false;
  double setupID = kNoSetup;
  double unitDifficulty = kNoSetup;
};

// Lists the unlocked kinds first, then the consumables still free, each as a new card object.
// Example: with consumables A, A, B and one A in a slot, the first A is skipped (0 < 1), the
// second is offered (1 < 1 fails) and so is B (0 < 0 fails), leaving A and B.
std::vector<std::shared_ptr<StrategyCard>> strategyOffer(
    const Player& player, const std::vector<std::shared_ptr<StrategyCard>>& slots) {
  std::vector<std::shared_ptr<StrategyCard>> offer;
  for (const auto& kind : GAMERULES::getPlayerUnlockedStrategyCards(player.getLevel())) {
    auto card = std::make_shared<StrategyCard>();
    card->init(kind);
    offer.push_back(card);
  }
  // Owned consumables, less the copies the slots already hold: the first s of each kind.
  std::map<std::string, std::size_t> held;
  for (const auto& slot : slots) {
    // Slots can be empty, hence the null test.
    if (slot) held[slot->strategyType] += 1;
  }
  std::map<std::string, std::size_t> skipped;
  for (const auto& kind : player.consumableCards) {
    if (skipped[kind] < held[kind]) {
      skipped[kind] += 1;
      continue;
    }
    auto card = std::make_shared<StrategyCard>();
    // The second argument sets these apart from the unlocked cards above, which are made without
    // it.
    card->init(kind, true);
    offer.push_back(card);
  }
  return offer;
}

}  // namespace

// The pointer alone is not enough: it can still be set while the screen is off the stage.
bool MainBattle::prepareShown() const { return prepareScreen && m_.isShown(kPrepareName); }

// The kind of battle is read from the document class in a fixed order: raid, captain, tile, then
// none. The caller must therefore have set isRaiding or isCaptain beforehand, as fightCaptain
// does.
void MainBattle::showPrepareScreen(bool useRecommended) {
  m_.isBattle = true;
  auto screen = ClipLibrary::current()->makeAs<PrepareScreen>(PrepareScreen::kSymbol);
  screen->setName(std::string(kPrepareName));
  screen->on(prepareEvents::StartBattle, this, "start", [this](Event& e) { startBattle(&e); });
  screen->on(prepareEvents::SelectStrategy, this, "strategy", [this](Event& e) { initStrategySelect(&e); });
  screen->helpBtn.on(events::MouseDown, this, "help", [this](Event& e) { showHelpPrepare(&e); });

  auto& player = *m_.player;
  // The player's setting or the debug switch is enough; missing settings count as off.
  const bool chosenForMe = (m_.settings && m_.settings->autoSelect) || m_.debug_select;
  // Recommended cards depend on the enemy setup, so only the captain and tile branches use this;
  // the others take the player's own deck.
  auto listFor = [&](double setupID) {
    return useRecommended ? GAMERULES::getRecommendedCards(setupID, player) : player.cardDeck;
  };
  Opening open;
  if (m_.isRaiding) {
    // A raid never chooses for the player, whatever the setting says.
    open = {player.cardDeck, m_.debug_select};
  } else if (m_.isCaptain) {
    const auto& c = m_.captains;
    // A captain fields three units of one type, so the setup is looked up for that type three
    // times.
    const double setup = GAMERULES::getSetupByUnits({c.captainType, c.captainType, c.captainType});
    open = {listFor(setup), chosenForMe, setup, kCaptainDifficulty};
  } else if (battleTile) {
    const double setup = battleTile->unitSetup;
    open = {listFor(setup), chosenForMe, setup, battleTile->getColorDifficulty()};
  } else {
    open = {player.cardDeck, chosenForMe};
  }
  prepareScreen = screen;
  // The card list is moved out here, so open.cards must not be read afterwards.
  screen->init(player, std::move(open.cards), open.autoSelect, open.setupID, open.unitDifficulty);

  if (m_.isRaiding) {
    // From here on a raid left unfinished counts as lost.
    m_.save.set(keys::RaidQuit, std::string(keys::Yes));
    // Written out at once, so the mark survives if the app is closed during the raid. Both winRaid
    // and defeat set it back to No.
    m_.save.flush();
  }
  m_.board.hideBoard();
  m_.addChild(screen);
  m_.stack.updateBg();
}

void MainBattle::showHelpPrepare(Event*) { m_.popups.showGameInfo(kHelpPrepare); }

void MainBattle::initStrategySelect(Event*) {
  if (!prepareShown()) return;
  std::vector<std::shared_ptr<DisplayObject>> views;
  // Built anew at each opening from the cards now in the slots, so a consumable already placed is
  // not offered twice.
  for (const auto& card : strategyOffer(*m_.player, prepareScreen->strategyList.selectedCards)) {
    auto view = ClipLibrary::current()->makeAs<CardGraphics>("CardGraphics");
    view->init(card, m_.player.get());
    view->initStrategyTitle();
    views.push_back(view);
  }
  showCardListPopup(views, "CARDS", true);
}

void MainBattle::showCardListPopup(const std::vector<std::shared_ptr<DisplayObject>>& views,
                                   const std::string& type, bool selectable) {
  // The cards' share makes it, with its swipe hint; the picks come back to popupSelected.
  m_.cards.showCardListPopup(views, type, selectable);
}

// One popup serves three users, told apart by what is on the stage: the preparation first, then
// the mining game, and otherwise an ally's row. A selection of another class gives a null view and
// changes nothing, yet the popup closes all the same.
void MainBattle::popupSelected(Event*) {
  if (!cardListPopup) return;
  auto* view = dynamic_cast<CardGraphics*>(cardListPopup->selectedCard);
  if (prepareShown()) {
    // Only a strategy card may enter a slot; for another card the cast gives null and the slots
    // stay as they are.
    if (auto card = view ? std::dynamic_pointer_cast<StrategyCard>(view->card) : nullptr) {
      prepareScreen->strategyList.updateSelectedCard(card);
    }
  } else if (m_.mining.miningGame && m_.isShown(kMiningName)) {
    if (view && view->unitCard) m_.mining.miningGame->refreshSelectedCard(view->unitCard);
  } else if (auto* ally = dynamic_cast<UserItemAlly*>(cardListPopup->selectedCard)) {
    m_.social.stationAlly(ally->friendObject);
  }
  hideCardListPopup();
}

void MainBattle::hideCardListPopup(Event*) {
  // The scroll area is switched off while the popup is still on the stage. The pointer is dropped
  // even if the popup was not shown, so popupSelected can't act on an old list.
  if (cardListPopup && m_.isShown(kPopupName)) {
    cardListPopup->cardList.scrollArea.disable();
    m_.removeChild(cardListPopup.get());
  }
  cardListPopup.reset();
}

}  // namespace rf
