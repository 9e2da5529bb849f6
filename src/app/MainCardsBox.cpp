// The document class's handlers of the viking card box.
#include "app/Main.h"
#include "app/MainCards.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/Stage.h"
#include "engine/time/Tweens.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/UnitCard.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/ArmoryBox.h"
#include "screens/Cards/CardBox.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardScreen.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

namespace ev = cardBoxEvents;
constexpr std::string_view kCardBox = "cardBox";
constexpr std::string_view kNoProfession = "Z_DEFAULT";
constexpr std::string_view kCure = "CURE";

// Counts zero while there is no player or no collection, so the hints below can ask at any time.
std::size_t unitCount(const Main& m) { return m.player && m.player->cards ? m.player->cards->unitCards.size() : 0; }

void dropFocus(Main& m) {
  if (auto* stage = m.stage()) stage->setFocus(nullptr);
}

}  // namespace

// Opens the box for the viking selected in the card screen. The call is ignored while a box is
// already open, and when the selected view holds no unit card, so the code below can rely on both
// pointers.
void MainCards::showCardBox(Event*, bool tutorial) {
  if (cardBox || !cardScreen || !cardScreen->selectedCard || !cardScreen->selectedCard->unitCard) return;
  auto* view = cardScreen->selectedCard;
  auto unit = view->unitCard;
  cardBox = ClipLibrary::current()->makeAs<CardBox>("CardBox");
  cardBox->init(unit, m_.player.get());
  // The view's highlight stands for membership of the deck. updateSelectedCard later flips it from
  // this stored value.
  cardBox->inDeck = view->isSelected;
  struct Route {
    std::string_view event;
    void (MainCards::*handler)(Event*);
  };
  // The event name also serves as the listener's tag, so a new event of the box needs just one
  // more row here.
  static const Route kRoutes[] = {
      {ev::EditName, &MainCards::editVikingName},     {ev::SaveName, &MainCards::saveVikingName},
      {ev::InvalidName, &MainCards::invalidVikingName}, {ev::ResetName, &MainCards::resetVikingName},
      {ev::CureCard, &MainCards::cureCardConfirm},     {ev::CureCardAdvert, &MainCards::cureCardAdvert},
      {armoryEvents::Armory, &MainCards::updateArmory}, {buttonEvents::CloseWindow, &MainCards::hideCardBox},
      {ev::CardHidden, &MainCards::hideViking},        {ev::Sell, &MainCards::sellCardConfirm},
      {ev::SellDeck, &MainCards::sellDeckCard},        {ev::MoreCards, &MainCards::sellMoreCards},
      {ev::UpdateSelected, &MainCards::updateSelectedCard},
  };
  for (const auto& route : kRoutes) {
    cardBox->on(route.event, this, route.event, [this, h = route.handler](Event& e) { (this->*h)(&e); });
  }
  cardBox->cureBtnHelp.on(events::MouseDown, this, "weakHelp", [this](Event& e) { showHelpWeak(&e); });
  cardBox->armoryBtnHelp.on(events::MouseDown, this, "armoryHelp", [this](Event& e) { showHelpArmory(&e); });
  // In the tutorial the cure is shown as free: price and crystal give way to a text, which ignores
  // the mouse so that it does not take the click meant for the button.
  if (tutorial) {
    cardBox->cureBtn.child("crystalIcon").setVisible(false);
    cardBox->cureBtn.child("textValue").setVisible(false);
    LangTool::translate("#free", cardBox->freeText);
    cardBox->freeText.setVisible(true);
    cardBox->freeText.setMouseEnabled(false);
  } else {
    cardBox->freeText.setVisible(false);
  }
  if (unit->isWeak()) checkVideo();
  // Made transparent before it goes on the stack, or it could flash at full strength ahead of the
  // fade.
  cardBox->setAlpha(0);
  m_.stack.open(cardBox, kCardBox);
  Tweens::current()->to(*cardBox, kCardBoxFadeSeconds, {.alpha = 1.0, .owner = this});
  // onceFlag stands last on purpose: the && reaches it just when the other two conditions hold, so
  // a cure step of the tutorial or a viking without a profession leaves the help key alone.
  if (m_.tutorialStep.find(kCure) == std::string::npos && unit->profession != kNoProfession &&
      onceFlag(cardKeys::HelpProfession)) {
    m_.popups.showGameInfo("VIKING_CLASSES");
  }
  m_.stack.updateBg();
}

// The video part of the cure button: ready, loading, or dimmed while no video can be shown.
void MainCards::checkVideo() {
  if (cardBox) m_.ads.checkFyber();
}

// The focus goes first, so the name field does not keep the keyboard after its box has closed. The
// last check runs even when no box was open: in the tutorial the card screen closes along with the
// box.
void MainCards::hideCardBox(Event*) {
  if (cardBox) {
    dropFocus(m_);
    m_.stack.close(kCardBox);
  }
  cardBox = nullptr;
  if (cardScreen && cardScreen->tutorialActive) hideCardScreen();
}

void MainCards::editVikingName(Event*) {
  if (!cardBox) return;
  auto& name = cardBox->nameField();
  name.setText("");
  if (auto* stage = m_.stage()) stage->setFocus(&name);
}

// Sets no name itself: it saves the game as it stands and redraws the viking's card in the list
// behind the box.
void MainCards::saveVikingName(Event*) {
  dropFocus(m_);
  m_.save.saveGame();
  if (cardScreen && cardBox && cardBox->card) cardScreen->refreshCardGraphics(*cardBox->card);
}

void MainCards::invalidVikingName(Event*) {
  dropFocus(m_);
  m_.popups.showFeedbackDialog("#invalid", "#invalid_name_text");
}

void MainCards::resetVikingName(Event*) { dropFocus(m_); }

// Takes no crystals. Exactly the cost is enough, since the test is a plain "less than"; below it
// the player is offered more crystals. Otherwise the viking, the item and the price are noted
// first, because showBuyConfirm gets no arguments.
void MainCards::cureCardConfirm(Event*) {
  if (!cardBox || !cardBox->card) return;
  if (m_.player->crystals < GAMERULES::UNIT_DEAD_COST) {
    m_.popups.showMoreCrystals();
    return;
  }
  m_.purchases.boxViking = cardBox->card;
  m_.currentItem = "CURE_CARD";
  m_.currentPrice = GAMERULES::UNIT_DEAD_COST;
  m_.purchases.showBuyConfirm();
}

void MainCards::cureCardAdvert(Event*) {
  if (!cardBox || !cardBox->card) return;
  m_.purchases.boxViking = cardBox->card;
  m_.ads.cureCardAdvert();
}

void MainCards::cured() {
  if (!cardBox) return;
  cardBox->refresh();
  cardBox->freeText.setVisible(false);
}

// Runs after a delay in which the player may have closed the box, so the box and its card are
// tested again.
void MainCards::healShown() {
  if (!cardBox || !cardBox->card) return;
  m_.audio.playHealSound();
  cardBox->cardGfx.addEvent("", "HEAL");
  if (cardScreen) cardScreen->refreshCardGraphics(*cardBox->card);
}

void MainCards::showHelpWeak(Event*) {
  if (!cardBox || !cardBox->card) return;
  m_.popups.showFeedbackDialog("#weak_viking", "#weak_viking_text", numberText(cardBox->card->getWeakRemainingTime()));
}

void MainCards::showHelpArmory(Event*) { m_.popups.showFeedbackDialog("#armory", "#armory_text"); }

// The goal is one viking more than a full deck. Were the maximum 20, a player with 18 would read
// 3. The sum is done in doubles, so a larger collection gives a negative number and does not wrap
// round.
void MainCards::moreEditCards(Event*) {
  const double missing = GAMERULES::CARDS_DECK_MAX + 1 - static_cast<double>(unitCount(m_));
  m_.popups.showFeedbackDialog("#more_cards", "#more_cards_edit", numberText(missing));
}

// The goal here is a full deck plus the cards one exchange costs, the same sum as kExchangeMin in
// the exchange code.
void MainCards::moreExchangeCards(Event*) {
  const double missing = GAMERULES::CARDS_DECK_MAX + GAMERULES::EXCHANGE_COST - static_cast<double>(unitCount(m_));
  m_.popups.showFeedbackDialog("#more_cards", "#more_cards_exchange", numberText(missing));
}

// Goes through the same confirm box as the cure, with the card's value under the game rules as the
// price.
void MainCards::sellCardConfirm(Event*) {
  if (!cardBox || !cardBox->card) return;
  m_.purchases.boxViking = cardBox->card;
  m_.currentItem = "SELL_CARD";
  m_.currentPrice = toU32(GAMERULES::getCardValue(*cardBox->card));
  m_.purchases.showBuyConfirm();
}

// Unlike hideCardBox, this leaves the card screen open during a tutorial too.
void MainCards::cardSold() {
  if (cardBox) m_.stack.close(kCardBox);
  cardBox = nullptr;
}

// Moves the viking into the deck or out of it: a box opened on a deck card deselects its view,
// another selects it. hideCardBox must come last, as it drops the box whose inDeck is read here
// and may close the card screen as well.
void MainCards::updateSelectedCard(Event*) {
  if (!cardBox || !cardScreen) return;
  if (auto* view = cardScreen->selectedCard) view->setSelected(!cardBox->inDeck, false);
  cardScreen->updateSelectedCards(true, true);
  hideCardBox();
}

}  // namespace rf
