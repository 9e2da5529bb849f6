/*
 * Keeps two lists, allCards for what is still on offer and selectedCards for what is chosen, and
 * redraws both rows from them after each change. A press on either row arrives as a CardSelected
 * event; choose and giveBack move the card from one list to the other and then call refreshLists.
 * The flying copy is only for show: the lists change at once, while the real view in the slot
 * stays hidden until a delayed call reveals it.
 */
#include "screens/Cards/CardListExchange.h"

#include <algorithm>

#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "model/Cards/UnitCard.h"
#include "model/NumberText.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardListCollection.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

constexpr std::string_view kRevealCall = "reveal";
constexpr std::string_view kSoundCard = "SOUND_CARD";
constexpr std::size_t kRestoredNeeded = 2;
constexpr double kCardViewWidth = 182;

std::shared_ptr<CardGraphics> newView(const std::shared_ptr<UnitCard>& card, const Player* player) {
  auto view = ClipLibrary::current()->makeAs<CardGraphics>("CardGraphics");
  view->init(card, player);
  return view;
}

}  // namespace

ExchangeRow::ExchangeRow() { stop(); }

// Neighbours overlap by kSlotOverlap: views 182 wide stand 172.4 apart, so slot 3 starts at 517.2.
double ExchangeRow::slotX(std::size_t n, double viewWidth) {
  return static_cast<double>(n) * (viewWidth - kSlotOverlap);
}

// Builds the whole row anew. The old views must leave the display list before the vector forgets
// them, and slots.size() serves as the index of the view being placed, so it is read before the
// push_back.
void ExchangeRow::initExchange(const std::vector<std::shared_ptr<UnitCard>>& chosen, const Player* player) {
  for (const auto& slot : slots) removeChild(slot.get());
  slots.clear();
  for (const auto& card : chosen) {
    auto view = newView(card, player);
    view->setX(slotX(slots.size(), kCardViewWidth));
    view->initSelectable();
    addChild(view);
    slots.push_back(view);
  }
}

CardListExchange::CardListExchange()
    : cardList(child<CardList>("cardList")),
      cardsPlaced(child<ExchangeRow>("cardsPlaced")),
      exchangeBtn(child<MovieClip>("exchangeBtn")),
      helpBtn(child("helpBtn")),
      closeBtn(child("closeBtn")) {
  stop();
  cardList.init(9, 0, 0, 0);
  cardList.on(cardEvents::CardSelected, this, &CardListExchange::choose);
  cardsPlaced.on(cardEvents::CardSelected, this, &CardListExchange::giveBack);
  exchangeBtn.setMouseChildren(false);
  LangTool::translate("#exchange", exchangeBtn.child<TextField>("textValue"));
  auto header = LangTool::translateQuick("#exchange_header2");
  // Only the first "[X]" is filled in; a text without it is shown as it stands.
  if (const auto at = header.find("[X]"); at != std::string::npos) {
    header.replace(at, 3, numberText(GAMERULES::EXCHANGE_COST));
  }
  child<TextField>("headerText").setText(header);
  on(events::RemovedFromStage, this, &CardListExchange::onRemoved);
}

void CardListExchange::init(const StripItems& views, Player* owner) {
  player = owner;
  selectedCards.clear();
  allCards = views;
  cardsPlaced.initExchange(selectedCards, player);
  refreshLists();
}

void CardListExchange::refreshLists() {
  cardList.initItems(allCards);
  cardsPlaced.initExchange(selectedCards, player);
  if (selectedCards.size() == kChoice) {
    // The flag is worked out only when the choice is complete: two restored cards among the four
    // set it, one does not.
    const auto restored = std::count_if(selectedCards.begin(), selectedCards.end(),
                                        [](const auto& card) { return card->isRestored; });
    isRestored = static_cast<std::size_t>(restored) >= kRestoredNeeded;
    exchangeBtn.gotoAndStop("active");
  } else {
    exchangeBtn.gotoAndStop("default");
  }
}

// Ignores a press once four cards are chosen. Everything needed from the pressed view is read
// before refreshLists refills the strip it sits in.
void CardListExchange::choose(Event& e) {
  auto* view = dynamic_cast<CardGraphics*>(e.target);
  if (!view || !view->unitCard || selectedCards.size() >= kChoice) return;
  selectedCard = view->unitCard;
  const std::size_t n = selectedCards.size();
  auto copy = newView(selectedCard, player);
  // The copy is a child of this clip, not of the strip, so the view's origin is converted through
  // stage coordinates and the strip's own scale is multiplied in.
  const Point at = globalToLocal(view->localToGlobal({0, 0}));
  copy->setPosition(at.x, at.y);
  copy->setScale(view->scaleX() * cardList.horizontal.scaleX());
  copy->setMouseEnabled(false);
  copy->setMouseChildren(false);
  addChild(copy);
  animatingCards.push_back(copy);
  // The copy lands at scale 1, so its width is divided by its present scale to get the slot
  // spacing it will have there.
  Tweens::current()->to(*copy, kFlySeconds,
                        {.x = ExchangeRow::slotX(n, copy->width() / copy->scaleX()) + cardsPlaced.x(),
                         .y = kSlotY,
                         .scale = 1.0,
                         .owner = this,
                         .onComplete = [this] {
                           // All flights last equally long, so the first copy in the list is the
                           // first to land. The list may already have been emptied by onRemoved.
                           if (animatingCards.empty()) return;
                           removeChild(animatingCards.front().get());
                           animatingCards.erase(animatingCards.begin());
                         }});
  const std::string guid = selectedCard->GUID;
  const auto found = std::find_if(allCards.begin(), allCards.end(), [&](const auto& item) {
    auto* offered = dynamic_cast<CardGraphics*>(item.get());
    return offered && offered->card && offered->card->GUID == guid;
  });
  if (found != allCards.end()) allCards.erase(found);
  selectedCards.push_back(selectedCard);
  refreshLists();
  // refreshLists has just made new slot views; the new card's one, at the index taken before the
  // push, is hidden while its copy is in the air.
  if (n < cardsPlaced.slots.size()) cardsPlaced.slots[n]->setVisible(false);
  Scheduler::current()->delayedCall(kRevealSeconds, this, kRevealCall, [this] { revealSlot(); });
  dispatch(kSoundCard, true);
}

// Shows the first hidden slot from the left, one for each delayed call.
void CardListExchange::revealSlot() {
  for (const auto& slot : cardsPlaced.slots) {
    if (slot->visible()) continue;
    slot->setVisible(true);
    return;
  }
}

void CardListExchange::giveBack(Event& e) {
  auto* view = dynamic_cast<CardGraphics*>(e.target);
  if (!view || !view->card) return;
  const std::string guid = view->card->GUID;
  const auto found = std::find_if(selectedCards.begin(), selectedCards.end(),
                                  [&](const auto& card) { return card->GUID == guid; });
  if (found == selectedCards.end()) return;
  // Holds the card while its entry is erased, since a new view is made from it afterwards.
  auto card = *found;
  selectedCards.erase(found);
  allCards.insert(allCards.begin(), newView(card, player));
  refreshLists();
}

// The delayed call captures this clip, so it is cancelled on leaving the stage. Events from other
// targets are passed over.
void CardListExchange::onRemoved(Event& e) {
  if (e.target != this) return;
  if (auto* scheduler = Scheduler::current()) scheduler->killDelayedCallsTo(this, kRevealCall);
  for (const auto& copy : animatingCards) removeChild(copy.get());
  animatingCards.clear();
}

}  // namespace rf
