// The social lists, the poll, another player's profile and the ally actions.
#include "server/Calendar.h"
#include "server/Limits.h"
#include "server/RequestKinds.h"

namespace rf::server {

namespace {
constexpr std::size_t kMaxAllyRows = 1000;  // far past any level's ally limit
constexpr double kPublic = 1, kPrivate = 0;
constexpr std::string_view kMore = "TRUE", kNoMore = "FALSE";

// One page of profiles, with the row it starts at and whether at least one further row was found
// behind it.
struct Page {
  std::size_t start;
  std::vector<PlayerSummary> rows;
  bool more;
};

// Asks for one row more than a page holds, which saves a separate count. If kPageRows + 1 rows
// come back, the last is dropped and more is true; exactly kPageRows rows mean that the list ends
// here.
Page profilePage(Context& ctx, PlayerId asker, std::size_t start, std::string_view needle, bool search) {
  auto rows = search ? ctx.db.searchProfiles(asker, needle, start, kPageRows + 1)
                     : ctx.db.listedProfiles(asker, start, kPageRows + 1);
  const bool more = rows.size() > kPageRows;
  if (more) rows.pop_back();
  return {start, std::move(rows), more};
}

// The flag for an open empire has a different field name in the list and in the search, so the
// caller passes it. endIndex is exclusive: a page that starts at 20 and holds 10 rows reports 30,
// which is the start of the next page.
void putProfiles(Reply& out, const Page& page, std::string_view publicName, PlayerId asker) {
  for (std::size_t i = 0; i < page.rows.size(); ++i) {
    const auto& p = page.rows[i];
    out.putIndexed("uID", i, "", shownId(p, asker));
    out.putIndexed("uN", i, "", p.name);
    out.putIndexed("a", i, "", p.avatar);
    out.putIndexed("uXP", i, "", p.xp);
    out.putIndexed(publicName, i, "", p.empire ? kPublic : kPrivate);
  }
  out.put("nR", static_cast<double>(page.rows.size()));
  out.put("startIndex", static_cast<double>(page.start));
  out.put("endIndex", static_cast<double>(page.start + page.rows.size()));
  out.put("moreRows", page.more ? kMore : kNoMore);
}

// Selects the field names as well as the amount of detail: Page sends xp and gold, Social sends
// xF, gF and IDF, and Events is Social without the gold.
enum class AllyStyle { Social, Events, Page };

void putAllies(Reply& out, const std::vector<AllyRow>& allies, AllyStyle style, PlayerId asker) {
  for (std::size_t i = 0; i < allies.size(); ++i) {
    const auto& a = allies[i];
    out.putIndexed("uIDF", i, "", shownId(a.who, asker));
    out.putIndexed("uNF", i, "", a.who.name);
    out.putIndexed("aF", i, "", a.who.avatar);
    if (style == AllyStyle::Page) {
      out.putIndexed("xp", i, "", a.who.xp);
      out.putIndexed("gold", i, "", a.who.gold);
      continue;
    }
    out.putIndexed("xF", i, "", a.who.xp);
    if (style == AllyStyle::Social) out.putIndexed("gF", i, "", a.who.gold);
    out.putIndexed("IDF", i, "", static_cast<double>(a.relation));
  }
  out.put("nRF", static_cast<double>(allies.size()));
}

// Without names only the request ids and their number go out, which is what answerGetEvents sends.
void putRequests(Reply& out, const std::vector<RequestRow>& requests, bool names, PlayerId asker) {
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const auto& r = requests[i];
    if (names) {
      out.putIndexed("uIDR", i, "", shownId(r.from, asker));
      out.putIndexed("uNR", i, "", r.from.name);
      out.putIndexed("aR", i, "", r.from.avatar);
    }
    out.putIndexed("IDR", i, "", static_cast<double>(r.id));
  }
  out.put("nRR", static_cast<double>(requests.size()));
}

// An asker of 0 stands for no known player. Storage::summary throws for an id it cannot find, so
// that case takes a default summary instead.
void putRaidCounts(Reply& out, Context& ctx, PlayerId asker) {
  const PlayerSummary me = asker ? ctx.db.summary(asker) : PlayerSummary{};
  out.put("rWI", static_cast<double>(me.raidsWon));
  out.put("rLO", static_cast<double>(me.raidsLost));
}

std::vector<AllyRow> allAllies(Context& ctx, PlayerId asker) {
  return asker ? ctx.db.allies(asker, 0, kMaxAllyRows) : std::vector<AllyRow>{};
}

std::vector<RequestRow> requestsTo(Context& ctx, PlayerId asker) {
  return asker ? ctx.db.incomingRequests(asker) : std::vector<RequestRow>{};
}

std::size_t startOf(const Input& in, std::string_view name) {
  return static_cast<std::size_t>(in.whole(name, 0, static_cast<std::int64_t>(kMaxStartIndex), 0));
}

// Clients name other players by public id. An unknown one ends the request with 404, so callers
// can use the result without a check of their own.
PlayerId otherPlayer(const Input& in, Context& ctx, std::string_view field) {
  const auto id = ctx.db.playerByPublicId(in.guid(field));
  if (!id) refuse(404, "no such player");
  return *id;
}
}  // namespace

// Lists the unavenged raids the asker lost since the start of the current UTC week. The start day
// itself counts, because openRaidsOn compares with >=; a raid that ended one day earlier is left
// out.
void putOpenRaids(Reply& out, Context& ctx, PlayerId asker) {
  const std::int64_t today = utcDayNumber(ctx.nowMs);
  const auto raids = asker ? ctx.db.openRaidsOn(asker, isoWeekStart(today), kMaxRaidRows) : std::vector<RaidRow>{};
  for (std::size_t i = 0; i < raids.size(); ++i) {
    const auto& r = raids[i];
    // Raids store a plain day number; the day, month, year and week sent to the client are all
    // worked out from it here.
    const UtcDate date = utcDateOfDay(r.day);
    out.putIndexed("raID", i, "", static_cast<double>(r.id));
    out.putIndexed("raA", i, "", shownId(r.attacker, asker));
    out.putIndexed("raAN", i, "", r.attacker.name);
    out.putIndexed("raAA", i, "", r.attacker.avatar);
    out.putIndexed("raAl", i, "", ctx.db.areAllies(asker, r.attacker.id) ? 1.0 : 0.0);
    out.putIndexed("raS", i, "", r.status);
    out.putIndexed("raD", i, "", static_cast<double>(date.day));
    out.putIndexed("raY", i, "", static_cast<double>(date.year));
    out.putIndexed("raM", i, "", static_cast<double>(date.month));
    out.putIndexed("raW", i, "", static_cast<double>(date.isoWeek));
  }
  out.put("nRaids", static_cast<double>(raids.size()));
}

void answerGetSocial(const Input& in, Context& ctx, Reply& out) {
  const PlayerId asker = askerId(in, ctx, false);
  putProfiles(out, profilePage(ctx, asker, 0, "", false), "p", asker);
  putOpenRaids(out, ctx, asker);
  // The ally list goes out in one piece, up to kMaxAllyRows, so its index range runs from 0 to the
  // number of rows and no further page is announced.
  const auto allies = allAllies(ctx, asker);
  putAllies(out, allies, AllyStyle::Social, asker);
  out.put("startIndexF", 0.0);
  out.put("endIndexF", static_cast<double>(allies.size()));
  out.put("moreRowsF", kNoMore);
  putRequests(out, requestsTo(ctx, asker), true, asker);
  putRaidCounts(out, ctx, asker);
}

void answerGetEvents(const Input& in, Context& ctx, Reply& out) {
  const PlayerId asker = askerId(in, ctx, false);
  putOpenRaids(out, ctx, asker);
  putRequests(out, requestsTo(ctx, asker), false, asker);
  putAllies(out, allAllies(ctx, asker), AllyStyle::Events, asker);
  putRaidCounts(out, ctx, asker);
  if (!asker) return;
  // Each reward goes out once: the client pays again for every reply that carries one.
  if (!ctx.canWrite) {
    // takeReward marks a row as delivered, which a context that cannot write must not do.
    // hasReward only reads, so the request is given up for a writer just when a reward is really
    // due.
    if (ctx.db.hasReward(asker)) throw NeedsWriter{};
    return;
  }
  // One reward goes out per reply, the oldest first; a player with two waiting gets the second
  // with a later request.
  if (auto reward = ctx.db.takeReward(asker)) {
    out.put("rID", static_cast<double>(reward->id));
    out.put("rg", reward->gold);
    out.put("rc", reward->crystals);
    out.put("rx", reward->xp);
    out.put("ri", reward->ap);
    out.put("rm", reward->mastery);
    out.put("rf", reward->food);
    out.put("rco", reward->contest ? 1.0 : 0.0);
  }
}

void answerGetProfiles(const Input& in, Context& ctx, Reply& out) {
  const PlayerId asker = askerId(in, ctx, false);
  putProfiles(out, profilePage(ctx, asker, startOf(in, "startIndex"), "", false), "p", asker);
}

void answerSearchProfiles(const Input& in, Context& ctx, Reply& out) {
  const PlayerId asker = askerId(in, ctx, false);
  const std::string needle = in.text("searchString", kMaxSearchBytes);
  // An empty search string falls back to the plain list, in that list's order, but keeps the
  // search's field name for the flag.
  putProfiles(out, profilePage(ctx, asker, startOf(in, "startIndex"), needle, !needle.empty()), "public", asker);
}

void answerGetFriends(const Input& in, Context& ctx, Reply& out) {
  const PlayerId asker = askerId(in, ctx, false);
  const std::size_t start = startOf(in, "startIndexFriends");
  // Reads one row past the page, as profilePage does, to learn whether more allies follow.
  auto allies = asker ? ctx.db.allies(asker, start, kPageRows + 1) : std::vector<AllyRow>{};
  const bool more = allies.size() > kPageRows;
  if (more) allies.pop_back();
  putAllies(out, allies, AllyStyle::Page, asker);
  out.put("startIndexF", static_cast<double>(start));
  out.put("endIndexF", static_cast<double>(start + allies.size()));
  out.put("moreRowsF", more ? kMore : kNoMore);
}

void answerGetUser(const Input& in, Context& ctx, Reply& out) {
  const PlayerId asker = askerId(in, ctx, false);
  const PlayerId target = otherPlayer(in, ctx, "profileID");
  const PlayerSummary who = ctx.db.summary(target);
  const bool ally = asker && ctx.db.areAllies(asker, target);
  // A private empire shows only what a raid on it needs, unless the asker is an ally.
  const bool visible = who.empire || ally || asker == target;
  out.put("isF", ally ? 1.0 : 0.0);
  out.put("isP", who.empire ? 1.0 : 0.0);
  out.put("isH", who.results ? 1.0 : 0.0);
  out.put("nF", static_cast<double>(ctx.db.allyCount(target)));
  // The relation fields depend on who asks, so without a known asker they go out as 0.
  out.put("nRa", static_cast<double>(asker ? ctx.db.raidsStartedToday(asker, target, utcDayNumber(ctx.nowMs)) : 0));
  out.put("rS", asker && ctx.db.hasRequest(asker, target) ? 1.0 : 0.0);
  out.put("rI", asker && ctx.db.hasRequest(target, asker) ? 1.0 : 0.0);
  if (who.results) {
    static constexpr std::string_view kAwards[] = {"awall", "awmonth", "awweek", "awday"};
    for (std::size_t i = 0; i < 4; ++i) out.put(kAwards[i], static_cast<double>(who.trophies[i]));
  }
  const auto values = ctx.db.values(target);
  const auto fields = playerValues();
  // values holds one number per entry of playerValues, in the same order, or nothing if the player
  // has no row; the second bound covers that case.
  for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i) {
    const auto& f = fields[i];
    // An entry without a profile name is not sent at all. For a private empire the entry must also
    // be marked forRaid, and onlyPositive then drops zero and negative numbers.
    if (f.profile.empty() || !(visible || f.forRaid)) continue;
    if (f.onlyPositive && values[i] <= 0) continue;
    out.put(f.profile, values[i]);
  }
  out.put("rW", static_cast<double>(who.raidsWon));
  out.put("rL", static_cast<double>(who.raidsLost));
  out.put("rWI", static_cast<double>(who.raidsWon));
  out.put("rLO", static_cast<double>(who.raidsLost));
  // Deck units and their boosters go out for private empires too; only the choice of tiles below
  // depends on visible.
  putRows(out, unitRows(), false, ctx.db.rows(unitRows(), target, RowFilter::DeckOnly));
  putRows(out, boosterRows(), false, ctx.db.rows(boosterRows(), target, RowFilter::DeckBoosters));
  putRows(out, tileRows(), false,
          ctx.db.rows(tileRows(), target, visible ? RowFilter::OwnedTiles : RowFilter::RaidTiles));
}

void answerAllyAction(const Input& in, Context& ctx, Reply& out) {
  // parseRequest has already refused a request without an action, so the value is present here.
  const std::string_view action = *in.raw("action");
  const PlayerId other = otherPlayer(in, ctx, "friendID");
  const PlayerId asker = askerId(in, ctx, true);
  if (other == asker) refuse(400, "a player cannot ally with itself");
  if (action == "REQUEST_FRIEND") {
    // Repeating a request is harmless: allies get no new one, and addRequest ignores a pair that
    // is already waiting.
    if (!ctx.db.areAllies(asker, other)) ctx.db.addRequest(asker, other, ctx.nowMs);
  } else if (action == "ACCEPT_FRIEND") {
    // Accepting twice succeeds without a change. The first time needs a request from the other
    // player, so that nobody can force an alliance alone.
    if (!ctx.db.areAllies(asker, other)) {
      if (!ctx.db.hasRequest(other, asker)) refuse(409, "no alliance request to accept");
      ctx.db.addAlliance(asker, other, ctx.nowMs);
      // Clears both directions, since the two players may have asked each other.
      ctx.db.removeRequests(asker, other);
    }
  } else if (action == "REMOVE_FRIEND") {
    ctx.db.removeAlliance(asker, other);
  } else {
    // Any other action routed here drops the requests between the two, whichever of them sent one.
    ctx.db.removeRequests(asker, other);
  }
  out.setType("REFRESH_USER");
}

}  // namespace rf::server
