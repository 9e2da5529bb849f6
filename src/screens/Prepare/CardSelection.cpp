/*
 * Three fixed slots show the offered vikings, looked up by id from the player. The constructor
 * records where the slots were designed to stand, and each round places them from those points. A
 * tap stores the view and its viking before the event goes out, so a listener can read both at
 * once.
 */
#include "screens/Prepare/CardSelection.h"

#include "engine/time/Tweens.h"
#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Prepare/PrepareEvents.h"

namespace rf {
namespace {

// A card view's own box, about which a pulse scales it.
constexpr double kCardW = 160;
constexpr double kCardH = 220;

}  // namespace

CardSelection::CardSelection()
    : card0(child<CardGraphics>("card0")),
      card1(child<CardGraphics>("card1")),
      card2(child<CardGraphics>("card2")),
      headerText(child<TextField>("headerText")),
      slots_{&card0, &card1, &card2} {
  stop();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    home_[i] = {slots_[i]->x(), slots_[i]->y()};
    slots_[i]->initSelectable();
    slots_[i]->setVisible(false);
  }
  on(cardEvents::CardSelected, this, &CardSelection::onSelected);
}

void CardSelection::initCards(const std::vector<std::string>& ids, const Player& player) {
  cards = ids;
  selectedCard.reset();
  selectedGraphics = nullptr;
  // Fewer cards than slots stand in the middle: two in the gaps of the three, one in the centre.
  const double step = home_[1].x - home_[0].x;
  // With slots at 0, 200 and 400 and two ids, the shift is 200 * 1 / 2 = 100, so the cards stand
  // at 100 and 300. One id gives 200, the centre.
  const double shift =
      ids.size() < slots_.size() ? step * static_cast<double>(slots_.size() - ids.size()) / 2 : 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    auto& slot = *slots_[i];
    // A pulse still running would go on moving and scaling the slot after it is reset here.
    if (auto* tweens = Tweens::current()) tweens->killTweensOf(slot);
    slot.setScale(1);
    slot.setPosition(home_[i].x + shift, home_[i].y);
    auto unit = i < ids.size() ? player.getUnitByID(ids[i]) : nullptr;
    slot.setVisible(unit != nullptr);
    if (!unit) continue;
    slot.endParticles();
    slot.init(unit, &player);
    slot.enableInteraction();
  }
}

void CardSelection::pulse() {
  auto* tweens = Tweens::current();
  if (!tweens) return;
  for (auto* slot : slots_) {
    if (!slot->visible()) continue;
    tweens->killTweensOf(*slot, true);
    // This position becomes the end of the tween, so the slot must be at its resting place when it
    // is read.
    const double x = slot->x(), y = slot->y();
    const double grow = kPulseScale - 1;
    slot->setScale(kPulseScale);
    // Scaling works from the corner, so the slot moves back by half the growth to swell about its
    // middle: 10 left and 13.75 up for a 160 by 220 card at 1.125.
    slot->setPosition(x - kCardW * grow / 2, y - kCardH * grow / 2);
    tweens->to(*slot, kPulseSeconds, {.x = x, .y = y, .scale = 1, .ease = Ease::SineOut, .owner = this});
  }
}

void CardSelection::onSelected(Event& e) {
  auto* view = dynamic_cast<CardGraphics*>(e.target);
  // A slot hidden in this round may still hold the viking of an earlier one, hence the check on
  // visibility.
  if (!view || !view->unitCard || !view->visible()) return;
  selectedGraphics = view;
  selectedCard = view->unitCard;
  dispatch(prepareEvents::CardSet);
}

}  // namespace rf
