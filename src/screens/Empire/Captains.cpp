/*
 * Sets up one entry per tribe and reads the player's stored ladder counts to mark the finished
 * ones. The constructor wires the presses, while init() can be repeated to refresh the checkmarks.
 */
#include "screens/Empire/Captains.h"

#include "core/Numbers.h"
#include "engine/display/DisplayEvents.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

std::string tribeOf(std::uint32_t n) { return "UNIT" + std::to_string(n); }

}  // namespace

Captains::Captains() {
  popup::label(*this, "headerText", "#chieftains");
  for (std::uint32_t n = 1; n <= kTribes; ++n) {
    auto& entry = unit(n);
    entry.child<MovieClip>("faction").gotoAndStop(tribeOf(n));
    entry.child("checkmark").setVisible(false);
    entry.setMouseChildren(false);
    entry.on(events::MouseDown, this, "pick", [this, n](Event&) {
      unitSelected = n;
      dispatch(kShowCaptains, true);
    });
  }
}

MovieClip& Captains::unit(std::uint32_t n) { return child<MovieClip>("unit" + std::to_string(n)); }

std::string Captains::ladderKey(double boardID, std::string_view tribe) {
  // The conversion to an integer matters for the key: std::to_string on the double 2 would give
  // "2.000000".
  return std::to_string(toS32(boardID)) + "_" + std::string(tribe);
}

std::optional<std::uint32_t> Captains::beaten(const Player& player, double boardID, std::string_view tribe) {
  const auto it = player.captainsDefeated.find(ladderKey(boardID, tribe));
  // No value stands for a ladder without an entry, which is kept apart from one with 0 beaten.
  if (it == player.captainsDefeated.end()) return std::nullopt;
  return toU32(it->second);
}

void Captains::init(double boardID, const Player& player) {
  for (std::uint32_t n = 1; n <= kTribes; ++n) {
    // A ladder without an entry counts as 0 here.
    unit(n).child("checkmark").setVisible(beaten(player, boardID, tribeOf(n)).value_or(0) >= GAMERULES::NUM_CAPTAINS);
  }
}

}  // namespace rf
