/*
 * Maps action names to their answering functions and holds what those answers share: building
 * replies, checking credentials, resolving the asking player and converting table rows. A RowTable
 * drives the rows both ways: readRows() turns numbered request variables into cells in the order
 * of its fields, and putRows() writes cells back under the restore or profile names.
 * checkCredentials() has to come before askerId(), which takes the player id's presence for
 * granted.
 */
#include "server/RequestKinds.h"

#include <algorithm>
#include <cmath>

#include "server/Limits.h"

namespace rf::server {

namespace {
// clang-format off
constexpr Kind kKinds[] = {
    {"UPDATE_USER",          Access::Write, answerUpdateUser, true},
    {"UPDATE_EMPIRE",        Access::Write, answerUpdateEmpire, true},
    {"UPDATE_CARDS",         Access::Write, answerUpdateCards, true},
    {"PRIVACY",              Access::Write, answerPrivacy, true},
    {"STORE_RESULT",         Access::Write, answerStoreResult, true},
    {"FB_STATUS",            Access::Write, answerFbStatus},
    {"FB_RESTORE",           Access::Write, answerFbRestore},
    {"RAID_START",           Access::Write, answerRaidStart},
    {"RAID_END",             Access::Write, answerRaidEnd},
    {"REQUEST_FRIEND",       Access::Write, answerAllyAction},
    {"ACCEPT_FRIEND",        Access::Write, answerAllyAction},
    {"REMOVE_FRIEND",        Access::Write, answerAllyAction},
    {"REMOVE_REQUEST",       Access::Write, answerAllyAction},
    {"GET_AWARDS",           Access::Read,  answerGetAwards},
    {"GET_HIGHSCORES",       Access::Read,  answerGetHighscores},
    {"GET_SOCIAL",           Access::Read,  answerGetSocial},
    {"GET_EVENTS",           Access::Read,  answerGetEvents},  // written only to hand out a reward
    {"GET_USER",             Access::Read,  answerGetUser},
    {"SEARCH_PROFILES",      Access::Read,  answerSearchProfiles},
    {"SEARCH_MORE_PROFILES", Access::Read,  answerSearchProfiles},
    {"GET_PROFILES",         Access::Read,  answerGetProfiles},
    {"GET_FRIENDS",          Access::Read,  answerGetFriends},
};
// clang-format on

Cell readCell(const Input& in, const RowField& f, const std::string& name) {
  // No separate mark says a field is required: a choice has no neutral default, and a minimum
  // above 0 rules out the default 0 or empty text. A number with minimum 1 is refused when absent;
  // with minimum 0 it reads as 0.
  const bool required = (f.kind == CellKind::Choice) || f.min > 0;
  if (!in.has(name)) {
    if (required) refuse(400, name + " is missing");
    if (f.kind == CellKind::Text || f.kind == CellKind::Token) return std::string();
    return 0.0;
  }
  switch (f.kind) {
    case CellKind::Text:
      return in.text(name, static_cast<std::size_t>(f.max));
    case CellKind::Token: {
      std::string v = in.token(name, static_cast<std::size_t>(f.max));
      if (v.size() < static_cast<std::size_t>(f.min)) refuse(400, name + " is empty");
      return v;
    }
    case CellKind::Choice: {
      std::string v(*in.raw(name));
      if (std::find(f.choices.begin(), f.choices.end(), v) == f.choices.end())
        refuse(400, name + " is not a known value");
      return v;
    }
    case CellKind::Flag:
      return *in.flag(name) ? 1.0 : 0.0;
    case CellKind::Whole:
      // Cells hold text or a double, so whole numbers are stored as doubles too, exact up to 2^53.
      return static_cast<double>(in.whole(name, static_cast<std::int64_t>(f.min), static_cast<std::int64_t>(f.max), 0));
    case CellKind::Number:
      return in.number(name, f.min, f.max, 0);
  }
  return 0.0;
}
}  // namespace

// Exact match, null for an unknown action. The pointer leads into the constant table and stays
// valid for the whole run.
const Kind* findKind(std::string_view action) {
  for (const auto& k : kKinds)
    if (k.action == action) return &k;
  return nullptr;
}

std::size_t kindCount() { return std::size(kKinds); }

void Reply::put(std::string_view name, double value) { put(name, formatNumber(value)); }

// The name is prefix, index, suffix: "w", 3 and "ID" give w3ID.
void Reply::putIndexed(std::string_view prefix, std::size_t i, std::string_view suffix, std::string_view value) {
  std::string name(prefix);
  name += std::to_string(i);
  name += suffix;
  fields_.emplace_back(std::move(name), value);
}

void Reply::putIndexed(std::string_view prefix, std::size_t i, std::string_view suffix, double value) {
  putIndexed(prefix, i, suffix, formatNumber(value));
}

// Walks the longer length and gathers differences without leaving early, so the time does not tell
// where the first mismatch is. The shorter text is padded with zero bytes; a text that differs
// only by trailing zero bytes is still unequal, because diff then starts at 1.
bool sameSecret(std::string_view a, std::string_view b) {
  const std::size_t n = std::max(a.size(), b.size());
  unsigned diff = a.size() == b.size() ? 0U : 1U;
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
    const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
    diff |= static_cast<unsigned>(x ^ y);
  }
  return diff == 0;
}

// The key is checked first, so a caller without it learns nothing about the id. The id is read
// only for the refusal a bad one causes.
void checkCredentials(const Input& in, const ServerSettings& settings) {
  const auto key = in.raw("passKey");
  if (!key || !sameSecret(*key, settings.passKey)) refuse(403, "wrong pass key");
  (void)in.guid("uID");
}

void putNotices(Reply& out, const ServerSettings& settings) {
  // An empty message sends neither variable, so the id never arrives alone.
  if (!settings.message.empty()) {
    out.put("user_msg", settings.message);
    out.put("user_msg_ID", settings.messageId);
  }
  if (settings.updateVersion > 0) {
    out.put("ver_num", settings.updateVersion);
    out.put("ver_type", static_cast<double>(settings.updateType));
  }
}

std::string_view shownId(const PlayerSummary& who, PlayerId asker) {
  return who.id == asker ? std::string_view(who.uid) : std::string_view(who.publicId);
}

// Finds the asking player by the private id. An unknown one is created if asked for, otherwise the
// result is 0, which callers test as "nobody". Reading answers pass false, since creating a player
// is a write.
PlayerId askerId(const Input& in, Context& ctx, bool create) {
  const std::string uid(*in.raw("uID"));
  if (auto id = ctx.db.playerByUid(uid)) return *id;
  // The ids shown to others name players but never let anyone act as them.
  if (ctx.db.playerByPublicId(uid)) refuse(403, "uID is another player's public id");
  return create ? ctx.db.ensurePlayer(uid, ctx.nowMs) : 0;
}

// Each row must have one cell per field of the table, in the same order, as readRows() builds
// them.
void putRows(Reply& out, const RowTable& t, bool restore, const std::vector<Row>& rows) {
  const std::string_view prefix = restore ? t.restorePrefix : t.profilePrefix;
  const std::string_view count = restore ? t.restoreCount : t.profileCount;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < t.fields.size(); ++c) {
      const std::string_view suffix = restore ? t.fields[c].restore : t.fields[c].profile;
      // Skips this field only in the direction being sent; the other may still name it.
      if (suffix == kNotSent) continue;
      if (const auto* d = std::get_if<double>(&rows[r][c])) {
        out.putIndexed(prefix, r, suffix, *d);
      } else {
        out.putIndexed(prefix, r, suffix, std::get<std::string>(rows[r][c]));
      }
    }
  }
  // Sent for an empty table too, as 0.
  out.put(count, static_cast<double>(rows.size()));
}

// The upload states its own row count, which is checked against the table's maximum before any
// memory is reserved for it. A bad cell refuses the whole upload, so callers never get part of a
// table.
std::vector<Row> readRows(const Input& in, const RowTable& t) {
  const std::size_t n = in.count(t.uploadCount, t.maxRows);
  std::vector<Row> rows;
  rows.reserve(n);
  std::string name;
  for (std::size_t r = 0; r < n; ++r) {
    Row row;
    row.reserve(t.fields.size());
    for (const auto& f : t.fields) {
      // One string is reused for all names to spare an allocation per cell; assign() drops the
      // previous name.
      name.assign(t.uploadPrefix);
      name += std::to_string(r);
      name += f.upload;
      row.push_back(readCell(in, f, name));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace rf::server
