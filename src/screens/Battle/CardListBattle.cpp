/*
 * Fills a strip with card views and slides it between hiddenY and shownY by tweening its own y.
 * toggle() flips isShown and picks the slide, while show() and hide() leave that flag alone. A
 * click on a view is stored in selectedCard and then announced again as the drawer's own event.
 */
#include "screens/Battle/CardListBattle.h"

#include "engine/clips/ClipLibrary.h"
#include "engine/time/Tweens.h"
#include "model/Cards/UnitCard.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"

namespace rf {
namespace {

constexpr std::string_view kNeutral = "neutral";

}  // namespace

CardListBattle::CardListBattle() : cardList(child<CardList>("cardList")) {
  stop();
  cardList.init(kCardsPerScreen, 0, 0, 0, CardList::kDefaultArea, kStripHeight);
  height_ = height();
  hiddenY = -height_;
  shownY = 0;
  setY(hiddenY);
  cardList.on(cardEvents::CardSelected, this, &CardListBattle::onCardSelected);
}

void CardListBattle::init(const std::vector<std::shared_ptr<UnitCard>>& reserve, const Player* owner) {
  player = owner;
  StripItems views;
  for (const auto& unit : reserve) {
    auto view = ClipLibrary::current()->makeAs<CardGraphics>("CardGraphics");
    view->init(unit, owner, true);
    views.push_back(std::move(view));
  }
  // Cleared along with the old reserve, because this raw pointer does not keep its view alive.
  selectedCard = nullptr;
  cardList.initItems(views);
}

std::vector<CardGraphics*> CardListBattle::views() const {
  std::vector<CardGraphics*> out;
  const auto& row = cardList.horizontal;
  for (int i = 0; i < row.numChildren(); ++i) {
    if (auto* view = dynamic_cast<CardGraphics*>(row.getChildAt(i))) out.push_back(view);
  }
  return out;
}

void CardListBattle::toggle() {
  isShown = !isShown;
  if (isShown) {
    show();
  } else {
    hide();
  }
}

void CardListBattle::show() {
  // The share of the slide still to go, so a half-open drawer moves at the usual pace. With height
  // 300 and y at -75, show() gets 1 - 225/300 = 0.25 and takes 0.1 s, while hide() gets 0.75 and
  // takes 0.3 s.
  const double open = height_ > 0 ? 1 - (y() + height_) / height_ : 0;
  slideTo(shownY, kSlideSeconds * open);
}

void CardListBattle::hide() {
  const double open = height_ > 0 ? (y() + height_) / height_ : 0;
  slideTo(hiddenY, kSlideSeconds * open);
  toggleFactions(false);
}

void CardListBattle::slideTo(double target, double seconds) {
  auto& tweens = *Tweens::current();
  // A slide may start while the opposite one runs; the old tween has to go first or both would
  // drive y.
  tweens.killTweensOf(*this);
  tweens.to(*this, std::max(seconds, 0.0), {.y = target, .owner = this});
}

void CardListBattle::toggleFactions(bool active, std::string_view tribe) {
  for (auto* view : views()) {
    if (active && view->unitCard) {
      view->setFaction(GAMERULES::checkFactions(view->unitCard->unitType, tribe), true);
    } else {
      view->setFaction(kNeutral);
    }
    view->refreshCard();
  }
}

void CardListBattle::onCardSelected(Event& e) {
  auto* view = dynamic_cast<CardGraphics*>(e.target);
  if (!view) return;
  // Set before the dispatch so that listeners can read the choice from selectedCard.
  selectedCard = view;
  dispatch(cardEvents::CardSelected, false);
}

}  // namespace rf
