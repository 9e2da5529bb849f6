/*
 * Turns the numbered form fields of the list replies into row structures. The local rows function
 * reads what the counted lists have in common, under the field names passed in Names, and the
 * profile and ally readers then add their own numbers to the rows that were kept. The highscore
 * and wanted readers go through a fixed number of positions instead, because they use no count
 * field. Skipped rows make a row's place in the vector differ from its number in the reply, so
 * later reads must go by row.index.
 */
#include "app/online/ListRows.h"

// GCC 12 at -O3 warns falsely on joining a literal and a string (its bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <algorithm>

#include "app/online/OtherPlayers.h"
#include "app/online/ReplyFields.h"
#include "model/rules/GAMERULES.h"

namespace rf::social {
namespace {

constexpr std::uint32_t kMaxAmount = 2'000'000'000;

using reply::field;
std::string text(const FormFields& r, const std::string& name) { return reply::text(r, name).value_or(""); }
// An amount that cannot be read becomes 0 and does not cost the row.
double amount(const FormFields& r, const std::string& name) { return reply::whole(r, name, kMaxAmount).value_or(0); }

struct Names {
  std::string_view count, guid, name, avatar;
};

std::vector<ListRow> rows(const FormFields& r, const Names& n) {
  std::vector<ListRow> out;
  const std::uint32_t count = reply::whole(r, n.count, kMaxRows).value_or(0);
  for (std::uint32_t i = 0; i < count; ++i) {
    ListRow row;
    // With three rows of which the second has a malformed id, the result holds the indexes 0 and
    // 2, and the second kept row must read its further fields with 2.
    row.index = i;
    row.guid = text(r, field(n.guid, i));
    if (!isPlayerId(row.guid)) continue;
    row.name = plainName(text(r, field(n.name, i)));
    row.avatar = knownAvatar(text(r, field(n.avatar, i)));
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace

std::string knownAvatar(const std::string& key) {
  const auto& all = GAMERULES::ICONS_AVATARS;
  // The avatar list must not be empty, since front() supplies the fallback.
  return std::find(all.begin(), all.end(), key) != all.end() ? key : all.front();
}

std::vector<ListRow> profileRows(const FormFields& r, std::string_view publicPrefix) {
  auto out = rows(r, {"nR", "uID", "uN", "a"});
  for (auto& row : out) {
    row.xp = amount(r, field("uXP", row.index));
    // A missing flag means not public; a number other than 0 means public.
    row.isPublic = reply::number(r, field(publicPrefix, row.index)).value_or(0) != 0;
  }
  return out;
}

std::vector<ListRow> allyListRows(const FormFields& r, std::string_view xpPrefix, std::string_view goldPrefix) {
  auto out = rows(r, {"nRF", "uIDF", "uNF", "aF"});
  for (auto& row : out) {
    row.xp = amount(r, field(xpPrefix, row.index));
    row.gold = amount(r, field(goldPrefix, row.index));
  }
  return out;
}

std::vector<ListRow> requestRows(const FormFields& r) { return rows(r, {"nRR", "uIDR", "uNR", "aR"}); }

std::vector<ListRow> highscoreRows(const FormFields& r, std::string_view frame) {
  std::vector<ListRow> out;
  for (std::uint32_t j = 0; j < GAMERULES::HIGHSCORES_MAX; ++j) {
    const auto score = reply::number(r, field(frame, j));
    // A gap does not end the list; later positions are still read.
    if (!score) continue;
    ListRow row;
    row.index = j;
    row.guid = text(r, field(frame, j, "ID"));
    if (!isPlayerId(row.guid)) continue;
    row.name = plainName(text(r, field(frame, j, "n")));
    row.avatar = knownAvatar(text(r, field(frame, j, "a")));
    // Clamping keeps the row and any fraction: 3,000,000,000 becomes 2,000,000,000 and 2.5 stays
    // 2.5.
    row.gold = std::clamp(*score, 0.0, static_cast<double>(kMaxAmount));
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<WantedRow> wantedRows(const FormFields& r) {
  std::vector<WantedRow> out;
  for (std::uint32_t k = 0; k < GAMERULES::WANTED_MAX; ++k) {
    const auto guid = reply::text(r, field("w", k, "ID"));
    if (!guid || !isPlayerId(*guid)) continue;
    WantedRow row;
    row.index = k;
    row.guid = *guid;
    row.avatar = knownAvatar(text(r, field("w", k, "a")));
    row.name = plainName(text(r, field("w", k, "n")));
    row.won = amount(r, field("w", k, "w"));
    row.lost = amount(r, field("w", k, "l"));
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<double> trophies(const FormFields& r, const std::vector<std::string>& names) {
  std::vector<double> out;
  out.reserve(names.size());
  // Adds one entry for each name, also for an absent one, so the results line up with names by
  // position.
  for (const auto& name : names) out.push_back(amount(r, name));
  return out;
}

}  // namespace rf::social
