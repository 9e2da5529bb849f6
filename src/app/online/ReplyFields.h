#pragma once
// Reading a game server reply without trusting it: an absent field reads as absent, not as an
// empty text, and a number is taken only when the whole text is one, finite and in its bounds.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/FormEncoding.h"

namespace rf::reply {

std::optional<std::string> text(const FormFields& reply, std::string_view name);
std::optional<double> number(const FormFields& reply, std::string_view name);
// A whole number from 0 to `max`.
std::optional<std::uint32_t> whole(const FormFields& reply, std::string_view name, std::uint32_t max);
// The name of a field of a numbered row: prefix, row number, suffix ("c", 3, "t" is "c3t").
std::string field(std::string_view prefix, std::uint32_t row, std::string_view suffix = {});

// The kinds a reply may name for a card or a tile; a reply that names another is not believed.
inline constexpr std::array kTribes = {"UNIT1", "UNIT2", "UNIT3"};
inline constexpr std::array kProfessions = {"BERSERKER", "CHIEFTAIN", "SHAMAN", "ROGUE", "Z_DEFAULT"};
inline constexpr std::array kTileTypes = {"BASE",     "UNIT1",    "UNIT2",    "UNIT3",    "RESOURCE", "FARM",
                                          "MASTERY",  "BLANK",    "BLANK1",   "HAZARD1",  "HAZARD2",  "HAZARD3",
                                          "BOOSTER1", "BOOSTER2", "BOOSTER3", "BOOSTER4", "BOOSTER5"};
template <class List>
bool known(const List& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace rf::reply
