/*
 * Checks rankings, daily prizes and the list of raiders by sending results and moving the
 * simulated clock by hand. STORE_RESULT answers with the place a score would take, while
 * GET_HIGHSCORES lists the best result of each player for all time, month, week and day. Once a
 * day has passed, the next write settles it, and the winners find trophies in GET_AWARDS and a
 * reward in GET_EVENTS. Times count from the clock's start, Monday 2026-01-05.
 */
#include <gtest/gtest.h>

#include "server/ServerFixture.h"

namespace rf::server::testing {
namespace {

constexpr double kDayMs = 24.0 * 3600 * 1000;

class RankingTest : public ServerFixture {
 protected:
  Answer score(int player, int result) { return send("STORE_RESULT", playerUid(player), {{"result", std::to_string(result)}}); }
};

TEST_F(RankingTest, BestScoreAPlayerTheEarlierWinningTies) {
  makePlayer(playerUid(1), "Erik");
  makePlayer(playerUid(2), "Thyra");
  makePlayer(playerUid(3), "Orm");
  EXPECT_EQ(score(1, 500).get("rPos"), "1");
  // Moving the clock gives the two equal scores different times, which is what decides their order
  // in the list.
  clock_.advance(1000);
  EXPECT_EQ(score(2, 500).get("rPos"), "1");  // equal to the best, so first among those below
  clock_.advance(1000);
  EXPECT_EQ(score(3, 900).get("rPos"), "1");
  // The scores 900, 500 and 500 are above 100, hence place 4.
  EXPECT_EQ(score(1, 100).get("rPos"), "4");  // where it would stand; the best one stays

  const Answer a = send("GET_HIGHSCORES", playerUid(2));
  // All results fall on one day, so the four lists must agree.
  for (const char* frame : {"all", "month", "week", "day"}) {
    const std::string f(frame);
    EXPECT_EQ(a.get(f + "0"), "900") << f;
    EXPECT_EQ(a.get(f + "0n"), "Orm") << f;
    EXPECT_EQ(a.get(f + "1n"), "Erik") << f;
    EXPECT_EQ(a.get(f + "2n"), "Thyra") << f;
    EXPECT_EQ(a.get(f + "2ID"), playerUid(2)) << f;  // the asker's own row carries its real id
    EXPECT_NE(a.get(f + "1ID"), playerUid(1)) << f;
    // Erik sent two results but has one row, so three players fill rows 0 to 2.
    EXPECT_FALSE(a.has(f + "3")) << f;
  }
  EXPECT_EQ(a.get("pPos"), "3");
  // A player without a listed result gets -1 as its place.
  EXPECT_EQ(send("GET_HIGHSCORES", playerUid(9)).get("pPos"), "-1");

  // Private results leave the rankings and the rank.
  send("PRIVACY", playerUid(3), {{"pRes", "false"}});
  // With Orm's 900 hidden, Thyra moves from 3 to 2. The result is hidden and not lost: allowing it
  // again puts her back on 3.
  const Answer b = send("GET_HIGHSCORES", playerUid(2));
  EXPECT_EQ(b.get("all0n"), "Erik");
  EXPECT_EQ(b.get("pPos"), "2");
  EXPECT_EQ(send("GET_HIGHSCORES", playerUid(3)).get("pPos"), "-1");
  send("PRIVACY", playerUid(3), {{"pRes", "true"}});
  EXPECT_EQ(send("GET_HIGHSCORES", playerUid(2)).get("pPos"), "3");
}

TEST_F(RankingTest, PeriodsEndByTheUtcCalendar) {
  makePlayer(playerUid(1), "Erik");
  score(1, 300);
  clock_.advance(kDayMs);  // Tuesday: a new day, the same ISO week and month
  const Answer a = send("GET_HIGHSCORES", playerUid(1));
  EXPECT_EQ(a.get("all0"), "300");
  EXPECT_EQ(a.get("week0"), "300");
  EXPECT_EQ(a.get("month0"), "300");
  EXPECT_FALSE(a.has("day0"));
  // Now 2026-01-13: the next week, but still January.
  clock_.advance(7 * kDayMs);
  const Answer b = send("GET_HIGHSCORES", playerUid(1));
  EXPECT_FALSE(b.has("week0"));
  EXPECT_EQ(b.get("month0"), "300");
  // Now 2026-02-12, so the month's list is empty too.
  clock_.advance(30 * kDayMs);
  EXPECT_FALSE(send("GET_HIGHSCORES", playerUid(1)).has("month0"));
}

TEST_F(RankingTest, AFinishedDayIsSettledOnceWithTrophiesAndARewardSentOnce) {
  // Scores run from 999 down to 988, which makes each player's number its rank.
  for (int p = 1; p <= 12; ++p) {
    makePlayer(playerUid(p), "Player" + std::to_string(p));
    score(p, 1000 - p);
  }
  clock_.advance(kDayMs);
  send("UPDATE_USER", playerUid(50));  // any write after midnight settles the day
  // Trophies are in the order gold, silver, bronze, wood, matching the names array below.
  struct Case {
    int player;
    const char* trophies[4];
    const char* gold;
    const char* crystals;
  };
  const Case cases[] = {
      {1, {"1", "0", "0", "0"}, "500", "10"},
      {3, {"0", "1", "0", "0"}, "300", "5"},
      {10, {"0", "0", "1", "0"}, "200", "2"},
      {12, {"0", "0", "0", "1"}, "100", "0"},
  };
  for (const auto& c : cases) {
    const Answer awards = send("GET_AWARDS", playerUid(c.player));
    const char* names[] = {"awUgold", "awUsilver", "awUbronze", "awUwood"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(awards.get(names[i]), c.trophies[i]) << c.player << names[i];
    // The first GET_EVENTS hands the reward over and the next no longer has it, so all its fields
    // are read from this one answer.
    const Answer first = send("GET_EVENTS", playerUid(c.player));
    EXPECT_TRUE(first.has("rID")) << c.player;
    EXPECT_EQ(first.get("rg"), c.gold);
    EXPECT_EQ(first.get("rc"), c.crystals);
    EXPECT_EQ(first.get("rco"), "1");
    EXPECT_FALSE(send("GET_EVENTS", playerUid(c.player)).has("rID")) << c.player;
  }
  EXPECT_EQ(send("GET_HIGHSCORES", playerUid(1)).get("awUall"), "1");
  EXPECT_EQ(send("GET_USER", playerUid(2), {{"profileID", publicIdOf("Player1")}}).get("awall"), "1");
  // Settled once, even across a restart.
  stopServer();
  startServer();
  // The new Processor opens the same database while the clock stands still, so this write would
  // settle the day a second time if that were remembered in memory alone.
  send("UPDATE_USER", playerUid(50));
  EXPECT_EQ(send("GET_AWARDS", playerUid(1)).get("awUgold"), "1");
  EXPECT_FALSE(send("GET_EVENTS", playerUid(1)).has("rID"));
}

TEST_F(RankingTest, TheWantedListRanksRaidersByRaidScore) {
  makePlayer(playerUid(1), "Harald");
  makePlayer(playerUid(2), "Gunnhild");
  makePlayer(playerUid(3), "Sven");
  const std::string gunnhild = publicIdOf("Gunnhild");
  // Each call is a complete raid, because an end without its start would be acknowledged but not
  // counted.
  auto raid = [&](int who, const char* status) {
    send("RAID_START", playerUid(who), {{"defenderID", gunnhild}});
    send("RAID_END", playerUid(who), {{"defenderID", gunnhild}, {"r_status", status}});
  };
  raid(1, "VICTORY");
  raid(3, "VICTORY");
  raid(3, "VICTORY");
  raid(3, "DEFEAT");
  const Answer a = send("GET_HIGHSCORES", playerUid(3));
  // Sven has two wins and a loss against Harald's single win. Gunnhild raided nobody, so there is
  // no third row.
  EXPECT_EQ(a.get("w0n"), "Sven");
  EXPECT_EQ(a.get("w0ID"), playerUid(3));
  EXPECT_EQ(a.get("w0w"), "2");
  EXPECT_EQ(a.get("w0l"), "1");
  EXPECT_EQ(a.get("w1n"), "Harald");
  EXPECT_FALSE(a.has("w2ID"));
}

}  // namespace
}  // namespace rf::server::testing
