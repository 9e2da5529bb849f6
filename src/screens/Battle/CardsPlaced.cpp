/*
 * Keeps four slots, each pairing a card view with a blank, and binds unit records to them. Most
 * calls name a unit by GUID, which slotOf() turns into a slot, and an unknown GUID changes
 * nothing. Drawing goes through bind() and drawSlot(), which hide the record's pending level-up
 * and XP marks from the view while it draws. connectedCards mirrors the records in slot order and
 * is rebuilt after each binding.
 */
#include "screens/Battle/CardsPlaced.h"

#include <cmath>

#include "engine/time/Tweens.h"
#include "model/Cards/UnitCard.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/XpMeter.h"

namespace rf {
namespace {

constexpr std::string_view kAttack = "ATTACK";
constexpr std::string_view kNoTribe = "-1";
constexpr std::string_view kNeutral = "neutral";
constexpr double kSameX = 0.5;  // slots closer than this stand in one column

}  // namespace

CardsPlaced::CardsPlaced() {
  stop();
  for (int i = 0; i < kSlots; ++i) {
    const auto at = static_cast<std::size_t>(i);
    cards_[at] = &child<CardGraphics>("card" + std::to_string(i));
    blanks_[at] = &child<CardGraphics>("blank" + std::to_string(i));
    cards_[at]->initPosition();
    blanks_[at]->initPosition();
    blanks_[at]->setMouseEnabled(false);
    cards_[at]->setVisible(false);
  }
  // Sized once here, because resetConnectedCards() writes by index and never grows the vector.
  connectedCards.assign(kSlots, nullptr);
}

Point CardsPlaced::home(int slot) const { return card(slot).originalLocation; }

void CardsPlaced::resetConnectedCards() {
  for (int i = 0; i < kSlots; ++i) connectedCards[static_cast<std::size_t>(i)] = card(i).unitCard;
}

void CardsPlaced::initExchange(const std::vector<std::shared_ptr<UnitCard>>& cards, const Player* owner) {
  player = owner;
  for (std::uint32_t i = 0; i < EXCHANGE_COST && i < kSlots; ++i) {
    card(static_cast<int>(i)).setVisible(false);
    blank(static_cast<int>(i)).setVisible(false);
  }
  // Units past the fourth get no view, though numCards keeps the full size of the list. With three
  // units, slot 3 stays hidden by the loop above.
  const auto n = std::min<std::size_t>(cards.size(), kSlots);
  for (std::size_t i = 0; i < n; ++i) {
    const int s = static_cast<int>(i);
    card(s).init(cards[i], owner, true);
    blank(s).init(cards[i], owner, true);
    blank(s).initDeath();
    card(s).initMouse();
    card(s).setVisible(true);
  }
  numCards = static_cast<std::uint32_t>(cards.size());
  resetConnectedCards();
}

void CardsPlaced::init(const std::vector<std::shared_ptr<UnitCard>>& cards, const Player* owner, bool enemy) {
  // Both are set before the loop because bind() hands them to each view it initialises.
  player = owner;
  enemy_ = enemy;
  for (int i = 0; i < kSlots; ++i) {
    const auto at = static_cast<std::size_t>(i);
    blank(i).init(nullptr);
    blank(i).setVisible(true);
    // The empty slot is the row's own carved recess; the blank view only plays the death.
    blank(i).blankBg.setAlpha(0);
    card(i).initMouse();
    bind(i, at < cards.size() ? cards[at] : nullptr);
  }
}

void CardsPlaced::bind(int slot, std::shared_ptr<UnitCard> unit) {
  CardGraphics& view = card(slot);
  if (!unit) {
    view.card.reset();
    view.unitCard.reset();
    view.setVisible(false);
    resetConnectedCards();
    return;
  }
  // Records are compared by pointer, not by GUID, so a fresh copy of the same unit is bound anew.
  // The same record only needs a redraw.
  if (view.unitCard != unit) {
    // A new record: bound without drawing, then drawn with the marks left to the engine.
    const bool levelUp = unit->levelUp, updateXP = unit->updateXP;
    unit->levelUp = unit->updateXP = false;
    view.resetEvents();
    view.init(unit, player, true, enemy_);
    unit->levelUp = levelUp;
    unit->updateXP = updateXP;
  } else {
    drawSlot(slot);
  }
  view.setVisible(true);
  resetConnectedCards();
}

void CardsPlaced::drawSlot(int slot) {
  CardGraphics& view = card(slot);
  if (!view.unitCard) return;
  UnitCard& unit = *view.unitCard;
  const bool levelUp = unit.levelUp, updateXP = unit.updateXP;
  // The marks are down only while the view draws. A record with levelUp true is drawn as if it
  // were false and leaves this method with true again.
  unit.levelUp = unit.updateXP = false;
  view.refreshCard();
  unit.levelUp = levelUp;
  unit.updateXP = updateXP;
}

int CardsPlaced::slotOf(const std::string& guid) const {
  for (int i = 0; i < kSlots; ++i) {
    if (card(i).unitCard && card(i).unitCard->GUID == guid) return i;
  }
  return -1;
}

CardGraphics* CardsPlaced::getPlacedCard(const std::string& guid) {
  const int s = slotOf(guid);
  if (s < 0) return nullptr;
  // Adding a child again puts it on top of its siblings, so this lookup also changes the drawing
  // order. Slot numbers are unaffected, since cards_ holds the views by slot and not by depth.
  addChild(childPtr(card(s).name()));
  return &card(s);
}

// An unknown GUID gives 0, the same answer as for the first slot.
int CardsPlaced::getPlacedCardIndex(const std::string& guid) const { return std::max(slotOf(guid), 0); }

void CardsPlaced::moveCardToFront(const std::string& guid) {
  const int s = slotOf(guid);
  if (s >= 0) addChild(childPtr(card(s).name()));
}

void CardsPlaced::animateCard(const std::string& guid, std::string_view attackKind) {
  const int s = slotOf(guid);
  if (s < 0) return;
  drawSlot(s);
  // Other kinds of attack end with the redraw.
  if (attackKind != kAttack) return;
  CardGraphics& view = card(s);
  CardGraphics& back = blank(s);
  auto& tweens = *Tweens::current();
  // A new lunge may cut off one still running. It starts from wherever the view is and returns to
  // home(s).y, not to its starting y, so the card still ends in its row.
  tweens.killTweensOf(view);
  back.setVisible(false);
  // The two sides lunge in opposite directions from rest at 37.75: the player's view to 0, the
  // enemy's to 74. The blank is hidden for the whole trip and comes back once the view is home.
  const double lungeY = isPlayer ? kPlayerLungeY : kEnemyLungeY;
  tweens.to(view, kLungeSeconds,
            {.y = lungeY, .owner = this, .onComplete = [this, s, &view, &back] {
               Tweens::current()->to(view, kReturnSeconds,
                                     {.y = home(s).y, .owner = this, .onComplete = [&back] {
                                        back.setVisible(true);
                                      }});
             }});
}

void CardsPlaced::replaceCard(const std::string& guid, std::shared_ptr<UnitCard> unit, bool switchCards) {
  const int s = slotOf(guid);
  if (s < 0 || !unit) return;
  if (switchCards) {
    const int other = slotOf(unit->GUID);
    // The displaced record moves first, while slot s still holds it. With A in slot 0 and C in
    // slot 2, replacing A by C puts A in slot 2 and then C in slot 0. Without switchCards, slot 2
    // is left as it was.
    if (other >= 0 && other != s) bind(other, card(s).unitCard);
  }
  bind(s, std::move(unit));
  addChild(childPtr(card(s).name()));
  resetConnectedCards();
}

std::shared_ptr<UnitCard> CardsPlaced::getOpposingCard(const DisplayObject& view) const {
  for (int i = 0; i < kSlots; ++i) {
    // Columns are matched by x alone, so both rows must use the same x scale. The result is null
    // when the matching slot is empty, and a view outside every column gets slot 0.
    if (std::abs(home(i).x - view.x()) < kSameX) return card(i).unitCard;
  }
  return card(0).unitCard;
}

void CardsPlaced::zoomIcon(const std::string& guid) {
  const int s = slotOf(guid);
  if (s >= 0) card(s).zoomIcon();
}

void CardsPlaced::refreshCards(std::string_view) {
  for (int i = 0; i < kSlots; ++i) drawSlot(i);
}

void CardsPlaced::killAnimations() {
  for (int i = 0; i < kSlots; ++i) card(i).xpMeter.killAnimation();
}

bool CardsPlaced::hasActiveCard() const {
  for (int i = 0; i < kSlots; ++i) {
    const auto& u = card(i).unitCard;
    // A unit can act only if it is alive and its stun count is zero; a row of empty slots gives
    // false.
    if (u && u->alive && u->stunned == 0) return true;
  }
  return false;
}

void CardsPlaced::toggleFactions(std::string_view tribe) {
  for (int i = 0; i < kSlots; ++i) {
    CardGraphics& view = card(i);
    if (!view.unitCard) continue;
    // The default tribe "-1" clears the marks; any other value is checked against each unit's
    // type.
    if (tribe == kNoTribe) {
      view.setFaction(kNeutral);
    } else {
      view.setFaction(GAMERULES::checkFactions(view.unitCard->unitType, tribe), true);
    }
    drawSlot(i);
  }
}

}  // namespace rf
