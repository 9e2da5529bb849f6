/*
 * Plays raids between two players through the real HTTP interface and checks what each side is
 * told afterwards. A raid is a RAID_START followed by a RAID_END with the same defender; the tests
 * then read the victim's open raids and the raider's wins and losses from GET_EVENTS. Players sign
 * their requests with their own uid but name each other by public id, so SetUp creates both
 * players before it looks those ids up.
 */
#include <gtest/gtest.h>

#include "server/ServerFixture.h"

namespace rf::server::testing {
namespace {

class RaidTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    makePlayer(raider, "Harald");
    makePlayer(victim, "Gunnhild");
    raiderId = publicIdOf("Harald");
    victimId = publicIdOf("Gunnhild");
  }
  // Takes the extra fields by value because it appends the raid's own fields to them before
  // sending.
  Answer end(const std::string& who, const std::string& target, const char* status, FormFields extra = {}) {
    extra.emplace_back("defenderID", target);
    extra.emplace_back("r_status", status);
    extra.emplace_back("r_tileID", "0");
    extra.emplace_back("r_boardID", "1");
    return send("RAID_END", who, extra);
  }
  const std::string raider = playerUid(1), victim = playerUid(2);
  std::string raiderId, victimId;
};

TEST_F(RaidTest, AWonRaidIsListedOnceForItsVictimWithTheRaidersPublicId) {
  // The raider names its own public id here, and a raid on oneself is refused at the start.
  EXPECT_EQ(send("RAID_START", raider, {{"defenderID", raiderId}}).status, 400);
  ASSERT_EQ(send("RAID_START", raider, {{"defenderID", victimId}}).get("TYPE"), "RAID_START");
  // This count rises as soon as the raid starts, whereas the victim's own list waits for the end.
  EXPECT_EQ(send("GET_USER", raider, {{"profileID", victimId}}).get("nRa"), "1");
  EXPECT_EQ(send("GET_EVENTS", victim).get("nRaids"), "0");  // not over yet
  ASSERT_EQ(end(raider, victimId, "VICTORY", {{"r_gold", "40"}, {"r_xp", "12"}}).get("TYPE"), "RAID_END");

  const Answer a = send("GET_EVENTS", victim);
  EXPECT_EQ(a.get("nRaids"), "1");
  EXPECT_EQ(a.get("raA0"), raiderId);
  EXPECT_EQ(a.get("raAN0"), "Harald");
  EXPECT_EQ(a.get("raAA0"), "Avatar_2");
  EXPECT_EQ(a.get("raS0"), "VICTORY");
  // The simulated clock has not been moved, so the raid bears its starting day: 2026-01-05, a
  // Monday in ISO week 2.
  EXPECT_EQ(a.get("raY0"), "2026");
  EXPECT_EQ(a.get("raM0"), "1");
  EXPECT_EQ(a.get("raD0"), "5");
  EXPECT_EQ(a.get("raW0"), "2");
  EXPECT_EQ(send("GET_SOCIAL", victim).get("raID0"), a.get("raID0"));
  const Answer r = send("GET_EVENTS", raider);
  EXPECT_EQ(r.get("rWI"), "1");
  EXPECT_EQ(r.get("rLO"), "0");

  // Repeats and ends without a start are acknowledged and change nothing.
  for (const char* status : {"VICTORY", "DEFEAT", "REVENGE"})
    EXPECT_EQ(end(raider, victimId, status).status, 200) << status;
  // So are ends naming a player the server does not know, or the sender itself.
  EXPECT_EQ(end(raider, playerUid(77), "VICTORY").status, 200);
  // Unlike a RAID_START against oneself, which gets 400, such an end gets 200, and the counts
  // below stay as they were.
  EXPECT_EQ(end(raider, raiderId, "VICTORY").status, 200);
  EXPECT_EQ(send("GET_EVENTS", victim).get("nRaids"), "1");
  EXPECT_EQ(send("GET_EVENTS", raider).get("rWI"), "1");
  EXPECT_EQ(send("GET_EVENTS", raider).get("rLO"), "0");
}

TEST_F(RaidTest, ALostRaidCostsTheVictimNothing) {
  send("RAID_START", raider, {{"defenderID", victimId}});
  end(raider, victimId, "DEFEAT");
  EXPECT_EQ(send("GET_EVENTS", victim).get("nRaids"), "0");
  EXPECT_EQ(send("GET_EVENTS", raider).get("rLO"), "1");
  // An unknown status is refused with 400 even though no raid is under way, where a known one
  // would be acknowledged.
  EXPECT_EQ(end(raider, victimId, "SURRENDER").status, 400);
}

TEST_F(RaidTest, OnlyTheVictimsRevengeClosesARaid) {
  send("RAID_START", raider, {{"defenderID", victimId}});
  end(raider, victimId, "VICTORY");
  // The id from the victim's list goes back as r_ID to say which raid a revenge answers.
  const std::string raid = send("GET_EVENTS", victim).get("raID0");
  // A third player claims to avenge it: the raid stays open.
  makePlayer(playerUid(3), "Sven");
  send("RAID_START", playerUid(3), {{"defenderID", raiderId}});
  end(playerUid(3), raiderId, "REVENGE", {{"r_ID", raid}});
  EXPECT_EQ(send("GET_EVENTS", victim).get("nRaids"), "1");

  send("RAID_START", victim, {{"defenderID", raiderId}});
  end(victim, raiderId, "REVENGE", {{"r_ID", raid}});
  EXPECT_EQ(send("GET_EVENTS", victim).get("nRaids"), "0");
  // The revenge is itself a won raid on the raider.
  EXPECT_EQ(send("GET_EVENTS", raider).get("nRaids"), "2");
}

TEST_F(RaidTest, RaidsOfAnEarlierWeekAreNoLongerOpen) {
  send("RAID_START", raider, {{"defenderID", victimId}});
  end(raider, victimId, "VICTORY");
  // Seven days always lead into the next ISO week, whatever day the clock started on.
  clock_.advance(7.0 * 24 * 3600 * 1000);
  EXPECT_EQ(send("GET_EVENTS", victim).get("nRaids"), "0");
  EXPECT_EQ(send("GET_USER", raider, {{"profileID", victimId}}).get("nRa"), "0");
}

}  // namespace
}  // namespace rf::server::testing
