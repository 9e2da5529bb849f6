// Rankings, trophies and the settling of each day's contest.
#include <array>

#include "server/Calendar.h"
#include "server/Limits.h"
#include "server/RequestKinds.h"

namespace rf::server {

namespace {
// One ranking of the highscores reply; the name is the prefix of its variables.
struct Frame {
  std::string_view name;
  Period period;
};
constexpr std::array<Frame, 4> kFrames = {{{"all", Period::All}, {"month", Period::Month},
                                            {"week", Period::Week}, {"day", Period::Day}}};

// The key under which storage is asked for a period's ranking at the given time. All time has no
// period to tell apart, so its key is a constant 0.
std::int64_t keyOf(Period period, std::int64_t nowMs) {
  const PeriodKeys keys = periodKeysOfDay(utcDayNumber(nowMs));
  switch (period) {
    case Period::All:
      return 0;
    case Period::Month:
      return keys.month;
    case Period::Week:
      return keys.week;
    case Period::Day:
      return keys.day;
  }
  return 0;
}

// The day's contest: places 1, 2 to 3, 4 to 10 and 11 to 20 win a gold, silver, bronze or wood
// trophy and a small reward, as the award frames of the ranking show them.
struct Prize {
  // Inclusive; the first place is one past the previous entry's last.
  std::size_t lastPlace;
  int trophy;  // 0 gold, 1 silver, 2 bronze, 3 wood
  double gold;
  double crystals;
};
// Must stay sorted by last place: the first entry that reaches a place wins, and the last entry
// also sets how many winners are fetched.
constexpr std::array<Prize, 4> kPrizes = {{{1, 0, 500, 10}, {3, 1, 300, 5}, {10, 2, 200, 2}, {20, 3, 100, 0}}};
}  // namespace

// Runs inside the savepoint that runBatch() opens, so a failure on any day undoes the trophies,
// rewards and marks of all days in this call.
void settleFinishedDays(Context& ctx) {
  for (const std::int64_t day : ctx.db.unsettledDays(utcDayNumber(ctx.nowMs))) {
    const auto winners = ctx.db.top(Period::Day, day, kPrizes.back().lastPlace);
    for (std::size_t place = 1; place <= winners.size(); ++place) {
      const Prize* prize = &kPrizes.back();
      // Place 5 passes over the entries ending at 1 and 3 and stops at the one ending at 10:
      // bronze, 200 gold and 2 crystals.
      for (const auto& p : kPrizes) {
        if (place <= p.lastPlace) {
          prize = &p;
          break;
        }
      }
      const PlayerId id = winners[place - 1].who.id;
      ctx.db.addTrophy(id, prize->trophy);
      RewardRow reward;
      reward.gold = prize->gold;
      reward.crystals = prize->crystals;
      reward.contest = true;
      ctx.db.addReward(id, reward, ctx.nowMs);
    }
    // Marked even when nobody scored. The mark commits with the rewards, so a day is neither paid
    // twice nor marked unpaid.
    ctx.db.markSettled(day);
  }
}

void answerGetHighscores(const Input& in, Context& ctx, Reply& out) {
  const PlayerId asker = askerId(in, ctx, false);
  for (const auto& frame : kFrames) {
    const auto rows = ctx.db.top(frame.period, keyOf(frame.period, ctx.nowMs), kTopRows);
    for (std::size_t j = 0; j < rows.size(); ++j) {
      // The score has no suffix: the best of all time is sent as all0, beside all0ID, all0n and
      // all0a.
      out.putIndexed(frame.name, j, "", rows[j].score);
      out.putIndexed(frame.name, j, "ID", shownId(rows[j].who, asker));
      out.putIndexed(frame.name, j, "n", rows[j].who.name);
      out.putIndexed(frame.name, j, "a", rows[j].who.avatar);
    }
  }
  // An asker of 0 is a player the server does not know; they get the rankings all the same, with
  // -1 as their position, like a player without a public score.
  const auto rank = asker ? ctx.ranks.rankOf(asker) : std::nullopt;
  out.put("pPos", rank ? static_cast<double>(*rank) : -1.0);
  const auto wanted = ctx.db.wanted(kWantedRows);
  for (std::size_t k = 0; k < wanted.size(); ++k) {
    const auto& w = wanted[k];
    out.putIndexed("w", k, "ID", shownId(w, asker));
    out.putIndexed("w", k, "a", w.avatar);
    out.putIndexed("w", k, "n", w.name);
    out.putIndexed("w", k, "w", static_cast<double>(w.raidsWon));
    out.putIndexed("w", k, "l", static_cast<double>(w.raidsLost));
  }
  const auto trophies = asker ? ctx.db.summary(asker).trophies : std::array<std::int64_t, 4>{};
  static constexpr std::string_view kNames[] = {"awUall", "awUmonth", "awUweek", "awUday"};
  for (std::size_t i = 0; i < 4; ++i) out.put(kNames[i], static_cast<double>(trophies[i]));
}

void answerGetAwards(const Input& in, Context& ctx, Reply& out) {
  const PlayerId asker = askerId(in, ctx, false);
  // The counts are indexed by the prizes' trophy numbers, 0 gold to 3 wood, so the names below
  // must keep that order. An unknown asker gets four zeros.
  const auto trophies = asker ? ctx.db.summary(asker).trophies : std::array<std::int64_t, 4>{};
  static constexpr std::string_view kNames[] = {"awUgold", "awUsilver", "awUbronze", "awUwood"};
  for (std::size_t i = 0; i < 4; ++i) out.put(kNames[i], static_cast<double>(trophies[i]));
}

}  // namespace rf::server
