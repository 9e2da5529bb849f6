// The uploads: the player's profile, values, empire, cards, privacy switches and mining results.
#include "server/Calendar.h"
#include "server/Limits.h"
#include "server/RequestKinds.h"

namespace rf::server {

namespace {
constexpr double kMaxGameTime = 1e13;
constexpr double kMaxTutorials = 1e6;

UserFields readUser(const Input& in) {
  UserFields f;
  if (in.has("uName")) f.name = in.text("uName", kMaxNameBytes);
  if (in.has("uAvatar")) f.avatar = in.token("uAvatar", kMaxTokenBytes);
  f.social = in.flag("pSoc");
  f.results = in.flag("pRes");
  f.empire = in.flag("pPro");
  f.purchased = in.flag("pPurch");
  f.gameTime = in.number("time", 0, kMaxGameTime);
  f.tutorials = in.number("tuts", 0, kMaxTutorials);
  return f;
}

std::vector<std::pair<std::string_view, double>> readValues(const Input& in) {
  std::vector<std::pair<std::string_view, double>> out;
  const bool group = in.has(kVariablesMarker);
  for (const auto& v : playerValues()) {
    if (auto x = in.number(v.upload, 0, v.max)) {
      out.emplace_back(v.column, *x);
    } else if (v.onlyPositive && group) {
      out.emplace_back(v.column, 0.0);  // sent only when above 0
    }
  }
  return out;
}

// Stores the user fields; a change of the results switch moves the player in or out of the ranking.
void storeUser(const UserFields& f, Context& ctx, PlayerId id) {
  const bool wasPublic = ctx.db.summary(id).results;
  ctx.db.updateUser(id, f, ctx.nowMs);
  if (!f.results || *f.results == wasPublic) return;
  if (*f.results) {
    if (auto score = ctx.db.allTimeScore(id))
      ctx.afterCommit.emplace_back([&ranks = ctx.ranks, s = *score] { ranks.set(s); });
  } else {
    ctx.afterCommit.emplace_back([&ranks = ctx.ranks, id] { ranks.remove(id); });
  }
}

struct Upload {
  UserFields user;
  std::vector<std::pair<std::string_view, double>> values;
};

Upload readUpload(const Input& in) { return {readUser(in), readValues(in)}; }

void storeUpload(const Upload& u, Context& ctx, PlayerId id) {
  storeUser(u.user, ctx, id);
  ctx.db.updateValues(id, u.values);
}
}  // namespace

void storeUserOf(const Input& in, Context& ctx, PlayerId id) { storeUser(readUser(in), ctx, id); }

void answerUpdateUser(const Input& in, Context& ctx, Reply&) {
  const Upload u = readUpload(in);
  storeUpload(u, ctx, askerId(in, ctx, true));
}

void answerUpdateEmpire(const Input& in, Context& ctx, Reply&) {
  const Upload u = readUpload(in);
  const auto tiles = readRows(in, tileRows());
  const auto units = readRows(in, unitRows());
  const auto boosters = readRows(in, boosterRows());
  // The album counters come only with a full backup; their absence keeps what was stored.
  const bool albums = in.has(albumRows().uploadCount);
  const auto albumCounters = albums ? readRows(in, albumRows()) : std::vector<Row>{};
  const PlayerId id = askerId(in, ctx, true);
  storeUpload(u, ctx, id);
  ctx.db.replaceRows(tileRows(), id, tiles);
  ctx.db.replaceRows(unitRows(), id, units);
  ctx.db.replaceRows(boosterRows(), id, boosters);
  if (albums) ctx.db.replaceRows(albumRows(), id, albumCounters);
}

void answerUpdateCards(const Input& in, Context& ctx, Reply&) {
  const Upload u = readUpload(in);
  const auto units = readRows(in, unitRows());
  const auto boosters = readRows(in, boosterRows());
  const PlayerId id = askerId(in, ctx, true);
  storeUpload(u, ctx, id);
  ctx.db.replaceRows(unitRows(), id, units);
  ctx.db.replaceRows(boosterRows(), id, boosters);
}

void answerPrivacy(const Input& in, Context& ctx, Reply&) {
  const UserFields f = readUser(in);
  storeUser(f, ctx, askerId(in, ctx, true));
}

void answerStoreResult(const Input& in, Context& ctx, Reply& out) {
  const auto result = in.number("result", 0, kMaxScore);
  if (!result) refuse(400, "result is missing");
  const UserFields f = readUser(in);
  const PlayerId id = askerId(in, ctx, true);
  storeUser(f, ctx, id);
  const PeriodKeys keys = periodKeysOfDay(utcDayNumber(ctx.nowMs));
  ctx.db.storeScore(id, Period::Day, keys.day, *result, ctx.nowMs);
  ctx.db.storeScore(id, Period::Week, keys.week, *result, ctx.nowMs);
  ctx.db.storeScore(id, Period::Month, keys.month, *result, ctx.nowMs);
  const bool best = ctx.db.storeScore(id, Period::All, 0, *result, ctx.nowMs);
  out.put("rPos", static_cast<double>(ctx.ranks.rankOfScore(*result)));
  if (best && ctx.db.summary(id).results) {
    ctx.afterCommit.emplace_back([&ranks = ctx.ranks, s = RankedScore{id, *result, ctx.nowMs}] { ranks.set(s); });
  }
}

}  // namespace rf::server
