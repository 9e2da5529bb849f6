#pragma once
// The player rows of the list replies, read without trusting them: a row without a player id is
// left out, names are plain text, avatars come from the known set and numbers are bounded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/FormEncoding.h"

namespace rf::social {

struct ListRow {
  std::uint32_t index = 0;  // the row's number in the reply
  std::string guid;
  std::string name;
  std::string avatar;
  double xp = 0;
  double gold = 0;
  bool isPublic = false;
};

// Profile rows ("nR"; "uID", "uN", "a", "uXP" and the public flag under `publicPrefix`).
std::vector<ListRow> profileRows(const FormFields& reply, std::string_view publicPrefix);
// Ally rows of the full load ("xF", "gF") or of an ally page ("xp", "gold").
std::vector<ListRow> allyListRows(const FormFields& reply, std::string_view xpPrefix, std::string_view goldPrefix);
// Request rows ("nRR"; "uIDR", "uNR", "aR").
std::vector<ListRow> requestRows(const FormFields& reply);

// A top list of the highscores ("all", "month", "week", "day"): present positions only, the
// score in `gold`.
std::vector<ListRow> highscoreRows(const FormFields& reply, std::string_view frame);
struct WantedRow {
  std::uint32_t index = 0;
  std::string guid, name, avatar;
  double won = 0, lost = 0;
};
std::vector<WantedRow> wantedRows(const FormFields& reply);
// Four trophy counts under the given names, 0 when absent.
std::vector<double> trophies(const FormFields& reply, const std::vector<std::string>& names);

// A known avatar key, else the first.
std::string knownAvatar(const std::string& key);

}  // namespace rf::social
