#pragma once
// The one table of the protocol's field names. The game uploads a value under one name, reads it
// back in another player's profile under a second and in a restored empire under a third (an
// uploaded tile's "tT" comes back as "t", the album count "nAc" as "nA"), so each stored column
// lists all three names here and nowhere else.
#include <cstddef>
#include <span>
#include <string_view>

namespace rf::server {

// A value of the player: a column of the players table.
struct ValueField {
  std::string_view column;
  std::string_view upload;   // in the variables of the uploads
  std::string_view profile;  // in "GET_USER"; empty when not sent
  std::string_view restore;  // in "FB_RESTORE"; empty when not sent
  double max;
  bool forRaid;       // sent even of a private empire: the raid battle needs it
  bool onlyPositive;  // sent only when above 0, and an upload without it means 0
};
std::span<const ValueField> playerValues();
// The field whose presence marks that an upload carries the variables group.
inline constexpr std::string_view kVariablesMarker = "xp";

enum class CellKind { Number, Whole, Flag, Text, Token, Choice };

// A field of a row: the row's prefix, its index in decimal, then the suffix. A suffix of
// kNotSent marks a field that direction does not carry (an empty suffix is the bare index).
inline constexpr std::string_view kNotSent = "-";
struct RowField {
  std::string_view column;
  std::string_view upload;
  std::string_view profile;
  std::string_view restore;
  CellKind kind;
  double min = 0;
  double max = 0;
  std::span<const std::string_view> choices = {};
};

struct RowTable {
  std::string_view table;
  std::string_view uploadPrefix, profilePrefix, restorePrefix;
  std::string_view uploadCount, profileCount, restoreCount;
  std::size_t maxRows;
  std::span<const RowField> fields;
};
const RowTable& tileRows();
const RowTable& unitRows();
const RowTable& boosterRows();
const RowTable& albumRows();

}  // namespace rf::server
