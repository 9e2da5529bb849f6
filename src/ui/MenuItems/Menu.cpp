/*
 * Passes the player's numbers to the counters and switches the highlight frames, finding each item
 * by its child name.
 */
#include "ui/MenuItems/Menu.h"

#include <charconv>

#include "model/Player.h"
#include "ui/util/Zoomer.h"

namespace rf {
namespace {

// Counters show plain numbers, without separators.
std::string plain(double v) {
  // Only NaN differs from itself; it shows as "0".
  if (!(v == v)) return "0";
  char buf[32];
  // Fixed notation avoids exponents: 1500 gives "1500" and 2.5 gives "2.5", with no rounding to
  // whole numbers.
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed).ptr;
  return std::string(buf, end);
}

}  // namespace

Menu::Menu() {
  // Every name in kHighlighted needs a matching child in the design.
  for (auto item : kHighlighted) deactivateButton(item);
}

void Menu::activateButton(std::string_view target) {
  // "cards" finds the child "cardsItem".
  child<menu::HighlightItem>(std::string(target) + "Item").setActive(true);
}

void Menu::deactivateButton(std::string_view target) {
  child<menu::HighlightItem>(std::string(target) + "Item").setActive(false);
}

void Menu::updateStats(const Player& player) {
  counter("apItem").setValue(plain(player.ap));
  counter("crystalItem").setValue(plain(player.crystals));
  counter("currencyItem").setValue(plain(player.gold));
  counter("masteryItem").setValue(plain(player.getMasteryPoints()));
  counter("foodItem").setValue(plain(player.foodPoints));
}

void Menu::pulse(std::string_view name) { Zoomer::zoom(counter(name).icon(), true, 1, kPulseScale, kPulseS); }

}  // namespace rf
