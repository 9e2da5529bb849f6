// The document class's card exchange and its card pop-up.
#include <cmath>

#include "app/Main.h"
#include "app/MainCards.h"
#include "core/Numbers.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardListExchange.h"
#include "screens/Cards/CardListPopup.h"
#include "screens/Cards/CardScreen.h"
#include "screens/GameScreens/RewardBox.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/MenuItems/Hints.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

constexpr std::string_view kExchange = "cardListExchange";
constexpr std::string_view kPopup = "cardListPopup";
constexpr std::string_view kCardScreen = "cardScreen";
constexpr std::string_view kAllies = "ALLIES";
constexpr double kPercent = 100;
// The smallest collection that can fill the deck and still pay for an exchange. With a deck of 20
// and a cost of 5, for instance, 25 vikings would do and 24 would not.
constexpr std::size_t kExchangeMin =
    static_cast<std::size_t>(GAMERULES::CARDS_DECK_MAX) + GAMERULES::EXCHANGE_COST;

std::size_t unitCount(const Main& m) { return m.player && m.player->cards ? m.player->cards->unitCards.size() : 0; }

}  // namespace

void MainCards::showCardListExchange(Event*) {
  if (cardListExchange) return;
  // The hint about a large collection counts as seen once the player exchanges.
  m_.save.set(cardKeys::HelpDeckMany, keys::Ok);
  // The member has to be set before refreshExchange runs below: with no list open, that method
  // calls back into this one, and the two would go round without end.
  cardListExchange = ClipLibrary::current()->makeAs<CardListExchange>("CardListExchange");
  cardListExchange->setName(std::string(kExchange));
  cardListExchange->exchangeBtn.on(events::MouseDown, this, "exchange", [this](Event& e) { exchangeCards(&e); });
  cardListExchange->helpBtn.on(events::MouseDown, this, "help", [this](Event& e) { showHelpExchange(&e); });
  cardListExchange->closeBtn.on(events::MouseDown, this, "close", [this](Event& e) { hideCardListExchange(&e); });
  refreshExchange();
  m_.stack.open(cardListExchange, kExchange);
  if (onceFlag(cardKeys::HelpExchange)) m_.popups.showGameInfo("EXCHANGE");
}

void MainCards::showHelpExchange(Event*) { m_.popups.showGameInfo("EXCHANGE"); }

// Fills the list, or opens it first if it is closed; opening then comes back here to do the
// filling. A player must exist.
void MainCards::refreshExchange() {
  if (!cardListExchange) {
    showCardListExchange();
    return;
  }
  auto& player = *m_.player;
  std::vector<std::shared_ptr<Card>> spares;
  if (player.cards) {
    // Deck vikings are left out, so the player cannot give away a card that is in use. Without a
    // collection the list is simply empty.
    for (const auto& unit : player.cards->unitCards) {
      if (!player.isCardInDeck(unit->GUID)) spares.push_back(unit);
    }
  }
  cardListExchange->init(convertCardsToGraphics(spares, &player), &player);
}

// Works out the result of the exchange and leaves it on the purchases object, where it is ready
// whether the player is asked first or the exchange goes straight through.
void MainCards::exchangeCards(Event*) {
  if (!cardListExchange) return;
  const auto& chosen = cardListExchange->selectedCards;
  // With too few cards chosen, the player is told how many are still needed and nothing is stored.
  if (chosen.size() < CardListExchange::kChoice) {
    m_.popups.showFeedbackDialog("#exchange", "#exchange_more_cards",
                                 numberText(static_cast<double>(CardListExchange::kChoice - chosen.size())));
    return;
  }
  auto& purchases = m_.purchases;
  m_.currentItem = "EXCHANGE_CARDS";
  double tiers = 0;
  for (const auto& card : chosen) tiers += card->tier;
  // The average tier is split into a whole tier and a percentage. Three cards of tiers 2, 2 and 3
  // would average 2.33, giving exchangeTier 2 and exchangeChance 33; tiers 2, 2 and 2 give 2 and
  // 0.
  const double average = tiers / static_cast<double>(chosen.size());
  purchases.exchangeTier = static_cast<std::uint32_t>(std::floor(average));
  const double fraction = average - purchases.exchangeTier;
  purchases.exchangeChance = fraction > 0 ? roundHalfUp(fraction * kPercent) : 0;
  purchases.exchangeSelection = chosen;
  purchases.exchangeRestored = cardListExchange->isRestored;
  // Only the first exchange asks; the key is written before the answer, so a "no" is not asked again.
  if (!m_.save.has(cardKeys::FirstExchange)) {
    m_.save.set(cardKeys::FirstExchange, keys::No);
    // The price is zero because the player pays in cards, not crystals.
    m_.currentPrice = 0;
    purchases.showBuyConfirm();
    return;
  }
  // Reached from the second exchange on, without a question.
  purchases.finishExchange();
}

// Counts the collection as it stands now. With enough vikings left the list is refilled, which
// would also reopen it had it been closed meanwhile.
void MainCards::exchangeFinished(const std::shared_ptr<Card>& card) {
  if (unitCount(m_) < kExchangeMin) {
    hideCardListExchange();
  } else {
    refreshExchange();
  }
  // The reward box opens after the list has been dealt with, since refreshing may itself put the
  // list on the stack.
  if (auto box = m_.purchases.getRewardBox()) {
    box->initExchange(card, m_.player.get());
    m_.stack.open(box, "rewardBox");
  }
}

// The exchange may have changed the collection, so a card screen still on show is built anew, in
// the player's saved sort order.
void MainCards::hideCardListExchange(Event*) {
  if (!cardListExchange) return;
  m_.stack.close(kExchange);
  cardListExchange = nullptr;
  if (cardScreen && m_.isShown(kCardScreen)) cardScreen->init(*m_.player, m_.save.text(keys::CardSort));
}

// Returns one view per card in the order given. Boosters get their own kind of view, and whatever
// is not a booster is drawn as an ordinary card.
std::vector<std::shared_ptr<DisplayObject>> MainCards::convertCardsToGraphics(
    const std::vector<std::shared_ptr<Card>>& cards, const Player* player) {
  std::vector<std::shared_ptr<DisplayObject>> views;
  views.reserve(cards.size());
  for (const auto& card : cards) {
    if (auto booster = std::dynamic_pointer_cast<BoosterCard>(card)) {
      auto view = ClipLibrary::current()->makeAs<BoosterGraphics>("BoosterGraphics");
      view->init(booster, player);
      views.push_back(view);
      continue;
    }
    auto view = ClipLibrary::current()->makeAs<CardGraphics>("CardGraphics");
    view->init(card, player);
    views.push_back(view);
  }
  return views;
}

void MainCards::showCardListPopup(const StripItems& views, std::string_view kind, bool selectable) {
  auto& battle = m_.battle;
  // An earlier pop-up is closed first, as the battle's share has room for just one.
  battle.hideCardListPopup();
  auto popup = ClipLibrary::current()->makeAs<CardListPopup>("CardListPopup");
  popup->setName(std::string(kPopup));
  // The swipe hint needs more than 7 views: 8 bring it up, 7 do not. It stays away for a list of
  // allies and once the player has dragged any pop-up strip.
  if (kind != kAllies && !m_.save.has(cardKeys::CardsDraggedPopup) && views.size() > kPopupSwipeHintCards) {
    popup->cardList.on(scrollEvents::DraggingCheck, this, "dragged", [this](Event& e) { unitsDraggedPopup(&e); });
    if (auto* hint = dynamic_cast<HelpSwiper*>(&popup->helpSwiper)) hint->show();
  }
  popup->init(views, kind);
  // Without this listener a tap on a card is not passed on to the battle, which makes the pop-up a
  // plain display.
  if (selectable) {
    popup->on(popupEvents::PopupSelected, &battle, "picked", [&battle](Event& e) { battle.popupSelected(&e); });
  }
  popup->on(buttonEvents::CloseWindow, &battle, "close", [&battle](Event& e) { battle.hideCardListPopup(&e); });
  battle.cardListPopup = popup;
  m_.stack.open(popup, kPopup);
}

// The key is written and flushed before the pop-up is looked up, so the drag is remembered even if
// the pop-up has gone. Taking the listener off, by the same owner and tag it was added with,
// spares this pop-up further writes.
void MainCards::unitsDraggedPopup(Event*) {
  m_.save.set(cardKeys::CardsDraggedPopup, keys::Ok);
  m_.save.flush();
  auto& popup = m_.battle.cardListPopup;
  if (!popup) return;
  popup->cardList.off(scrollEvents::DraggingCheck, this, "dragged");
  if (auto* hint = dynamic_cast<HelpSwiper*>(&popup->helpSwiper)) hint->hide();
}

}  // namespace rf
