// The uploads: the player's profile, values, empire, cards, privacy switches and mining results.
#include "server/Calendar.h"
#include "server/Limits.h"
#include "server/RequestKinds.h"

namespace rf::server {

namespace {
constexpr double kMaxGameTime = 1e13;
constexpr double kMaxTutorials = 1e6;

// The name and avatar are read only when their keys are present, so an absent one leaves its
// optional empty instead of becoming an empty text.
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

// A value missing from the request is normally left out, so updateValues never hears of it. An
// onlyPositive value counts as 0 when the group marker is present: without that, a counter that
// fell from 5 to 0 would stay at 5.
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
  // Read before updateUser, which may overwrite the switch this is compared with.
  const bool wasPublic = ctx.db.summary(id).results;
  ctx.db.updateUser(id, f, ctx.nowMs);
  if (!f.results || *f.results == wasPublic) return;
  if (*f.results) {
    // A player with no all-time score has nothing to enter in the ranking.
    if (auto score = ctx.db.allTimeScore(id))
      ctx.afterCommit.emplace_back([&ranks = ctx.ranks, s = *score] { ranks.set(s); });
  } else {
    ctx.afterCommit.emplace_back([&ranks = ctx.ranks, id] { ranks.remove(id); });
  }
}

// The upload of the request: read ahead, or now when it was not.
const UploadData& uploadOf(const Input& in, const Context& ctx, UploadData& local) {
  // The result may refer to local, so the caller must keep local alive while using it.
  if (ctx.upload) return *ctx.upload;
  local = readUploadData(in, *in.raw("action"));
  return local;
}

// An empty optional leaves that table untouched, while a group that was read goes to replaceRows
// even with no rows in it.
void storeUpload(const UploadData& u, Context& ctx, PlayerId id) {
  storeUser(u.user, ctx, id);
  ctx.db.updateValues(id, u.values);
  if (u.tiles) ctx.db.replaceRows(tileRows(), id, *u.tiles);
  if (u.units) ctx.db.replaceRows(unitRows(), id, *u.units);
  if (u.boosters) ctx.db.replaceRows(boosterRows(), id, *u.boosters);
  if (u.albums) ctx.db.replaceRows(albumRows(), id, *u.albums);
}
}  // namespace

// Works from the request alone, without the database. Each action stops at its own depth;
// UPDATE_EMPIRE adds tiles and then goes on to units and boosters like a card upload.
UploadData readUploadData(const Input& in, std::string_view action) {
  UploadData u;
  u.user = readUser(in);
  if (action == "PRIVACY") return u;
  if (action == "STORE_RESULT") {
    u.result = in.number("result", 0, kMaxScore);
    // answerStoreResult dereferences the result unchecked and relies on this refusal.
    if (!u.result) refuse(400, "result is missing");
    return u;
  }
  u.values = readValues(in);
  if (action == "UPDATE_USER") return u;
  if (action == "UPDATE_EMPIRE") {
    u.tiles = readRows(in, tileRows());
    // The album counters come only with a full backup; their absence keeps what was stored.
    if (in.has(albumRows().uploadCount)) u.albums = readRows(in, albumRows());
  }
  u.units = readRows(in, unitRows());
  u.boosters = readRows(in, boosterRows());
  return u;
}

// Reads the request itself and ignores an upload read ahead.
void storeUserOf(const Input& in, Context& ctx, PlayerId id) { storeUser(readUser(in), ctx, id); }

// The four uploads differ only in the groups they carry.
void answerUpdateUser(const Input& in, Context& ctx, Reply&) {
  UploadData local;
  const UploadData& u = uploadOf(in, ctx, local);
  storeUpload(u, ctx, askerId(in, ctx, true));
}
void answerUpdateEmpire(const Input& in, Context& ctx, Reply& out) { answerUpdateUser(in, ctx, out); }
void answerUpdateCards(const Input& in, Context& ctx, Reply& out) { answerUpdateUser(in, ctx, out); }
void answerPrivacy(const Input& in, Context& ctx, Reply& out) { answerUpdateUser(in, ctx, out); }

void answerStoreResult(const Input& in, Context& ctx, Reply& out) {
  UploadData local;
  const UploadData& u = uploadOf(in, ctx, local);
  const double result = *u.result;
  const PlayerId id = askerId(in, ctx, true);
  storeUser(u.user, ctx, id);
  // The periods follow the server's clock, not a time in the request.
  const PeriodKeys keys = periodKeysOfDay(utcDayNumber(ctx.nowMs));
  ctx.db.storeScore(id, Period::Day, keys.day, result, ctx.nowMs);
  ctx.db.storeScore(id, Period::Week, keys.week, result, ctx.nowMs);
  ctx.db.storeScore(id, Period::Month, keys.month, result, ctx.nowMs);
  const bool best = ctx.db.storeScore(id, Period::All, 0, result, ctx.nowMs);
  // Taken before this result enters the ranking, since that update waits in afterCommit. A result
  // below the player's best still gets its position.
  out.put("rPos", static_cast<double>(ctx.ranks.rankOfScore(result)));
  // The switch is read again because storeUser may just have changed it. If it was turned on with
  // an old best of 100 and a result of 150, the 100 is queued first and the 150 after it.
  if (best && ctx.db.summary(id).results) {
    ctx.afterCommit.emplace_back([&ranks = ctx.ranks, s = RankedScore{id, result, ctx.nowMs}] { ranks.set(s); });
  }
}

}  // namespace rf::server
