/*
 * Checks what the server keeps of an uploaded empire and whom it shows which part. Each test
 * uploads the same form, at times with one value changed, and reads it back as another player
 * through GET_USER. Two kinds of id take part: the private one a player sends as the sender, and
 * the public one, found by name, that points at someone else. The server renames fields, filters
 * them by visibility and friendship, and numbers the remaining tiles and cards anew.
 */
#include <gtest/gtest.h>

#include "server/ServerFixture.h"

namespace rf::server::testing {
namespace {

// Holds the one upload form, so that the expected values in the tests can be traced back to it.
class EmpireTest : public ServerFixture {
 protected:
  // An empire as the game uploads it: two owned tiles (one a booster tile), one only scouted,
  // two vikings of which one is in the deck, and a booster on the deck's viking.
  FormFields empire(const std::string& name, bool publicEmpire) {
    // Lists are flat: a count such as numTiles, then fields with a letter and an index, t1tT being
    // the type of the second tile. The count must agree with the groups that follow. The booster
    // and its card name each other, through b0c and u0c. Only pPro depends on the parameter.
    FormFields f = {
        {"uName", name}, {"uAvatar", "Avatar_4"}, {"pSoc", "true"}, {"pRes", "true"},
        {"pPro", publicEmpire ? "true" : "false"}, {"time", "5000"}, {"tuts", "19"}, {"pPurch", "true"},
        {"cryst", "12"}, {"gold", "1234.5"}, {"xp", "900"}, {"ap", "40"}, {"fp", "7"}, {"mp", "3"},
        {"uGOLD", "2"}, {"uXP", "1"}, {"uUNIT1", "4"}, {"uUNIT2", "0"}, {"uUNIT3", "0"}, {"uRESOURCE", "1"},
        {"uBOOSTER", "6"}, {"tATK", "2"}, {"tHP", "1"}, {"tARMORY", "0"}, {"tFOOD", "3"}, {"tMASTERY", "0"},
        {"mUNIT1_CRIT", "1"}, {"mUNIT1_STRAT", "2"}, {"mUNIT1_MORALE", "3"}, {"mUNIT1_PROFESSION", "4"},
        {"rW", "9"}, {"rL", "9"}, {"rP", "27"}, {"mining", "55"}, {"mA", "2"}, {"mS", "4000"}, {"bU", "2"},
        {"aU", "5"}, {"nA", "3"}, {"cap1_UNIT2", "2"},
        {"numTiles", "3"},
        {"t0bID", "1"}, {"t0tID", "0"}, {"t0tT", "BASE"}, {"t0t", "1"}, {"t0f", "0"}, {"t0d", "1"}, {"t0o", "1"},
        {"t0l", "0"}, {"t0fID", "-1"}, {"t0o1", "1"}, {"t0o2", "1"}, {"t0o3", "1"}, {"t0s", "12"}, {"t0sID", "0"},
        {"t1bID", "1"}, {"t1tID", "17"}, {"t1tT", "BOOSTER2"}, {"t1t", "2"}, {"t1f", "3"}, {"t1d", "5"},
        {"t1o", "1"}, {"t1l", "0"}, {"t1fID", "-1"}, {"t1o1", "1"}, {"t1o2", "0"}, {"t1o3", "0"}, {"t1s", "12"},
        {"t1sID", "3"},
        {"t2bID", "2"}, {"t2tID", "40"}, {"t2tT", "FARM"}, {"t2t", "1"}, {"t2f", "0"}, {"t2d", "2"}, {"t2o", "0"},
        {"t2l", "0"}, {"t2fID", "-1"}, {"t2o1", "0"}, {"t2o2", "0"}, {"t2o3", "0"}, {"t2s", "12"}, {"t2sID", "1"},
        {"numUnits", "2"},
        {"u0ID", "CARD-A"}, {"u0n", "Björn"}, {"u0p", "BERSERKER"}, {"u0xp", "30"}, {"u0aLv", "2"},
        {"u0wLv", "3"}, {"u0f", "UNIT1"}, {"u0g", "1"}, {"u0c", "BOOST-A"}, {"u0t", "2"}, {"u0e", "1"},
        {"u0h", "0"}, {"u0d", "-1"}, {"u0dC", "0"},
        {"u1ID", "CARD-B"}, {"u1n", "Freydis"}, {"u1p", "SHAMAN"}, {"u1xp", "5"}, {"u1aLv", "0"}, {"u1wLv", "0"},
        {"u1f", "UNIT3"}, {"u1g", "2"}, {"u1c", "-1"}, {"u1t", "1"}, {"u1e", "0"}, {"u1h", "1"}, {"u1d", "-1"},
        {"u1dC", "0"},
        {"numBoosters", "1"}, {"b0ID", "BOOST-A"}, {"b0e", "ATK"}, {"b0t", "2"}, {"b0c", "CARD-A"},
        {"nAc", "1"}, {"a0", "TIER2_UNIT3_ROGUE"}, {"a0l", "4"},
    };
    return f;
  }
};

// The second player has uploaded nothing and may still look at a public empire. Names change on
// the way: the tile type sent as t0tT comes back as t0t, and the card's u0n as c0n.
TEST_F(EmpireTest, AnotherPlayerSeesTheDeckAndOwnedTilesUnderTheProfileNames) {
  ASSERT_EQ(send("UPDATE_EMPIRE", playerUid(1), empire("Astrid", true)).status, 200);
  const Answer a = send("GET_USER", playerUid(2), {{"profileID", publicIdOf("Astrid")}});
  ASSERT_EQ(a.status, 200);
  struct Expect {
    const char* field;
    const char* value;
  };
  // Two of the three tiles and one of the two cards remain, so nT is 2 and nC is 1. The upload
  // gave 9 for rW and rL, yet rWI and rLO are 0, so an upload cannot set them.
  const Expect expected[] = {
      {"TYPE", "GET_USER"}, {"isP", "1"}, {"isF", "0"}, {"isH", "1"}, {"nF", "0"}, {"nRa", "0"}, {"rS", "0"},
      {"rI", "0"}, {"gold", "1234.5"}, {"xp", "900"}, {"mining", "55"}, {"fp", "7"}, {"mp", "3"}, {"uB", "6"},
      {"uG", "2"}, {"uX", "1"}, {"uR", "1"}, {"u1", "4"}, {"tATK", "2"}, {"tFOOD", "3"}, {"m1c", "1"},
      {"m1s", "2"}, {"m1m", "3"}, {"m1p", "4"}, {"bU", "2"}, {"cap1_UNIT2", "2"}, {"rWI", "0"}, {"rLO", "0"},
      {"nC", "1"}, {"c0ID", "CARD-A"}, {"c0n", "Björn"}, {"c0p", "BERSERKER"}, {"c0X", "30"}, {"c0aL", "2"},
      {"c0wL", "3"}, {"c0uT", "UNIT1"}, {"c0g", "1"}, {"c0t", "2"}, {"nB", "1"}, {"b0ID", "BOOST-A"},
      {"b0eT", "ATK"}, {"b0t", "2"}, {"nT", "2"}, {"t0bI", "1"}, {"t0tI", "0"}, {"t0t", "BASE"}, {"t0o3", "1"},
      {"t1tI", "17"}, {"t1t", "BOOSTER2"}, {"t1f", "3"}, {"t1d", "5"}, {"t1l", "0"}, {"t1s", "12"},
      {"awall", "0"},
  };
  for (const auto& e : expected) EXPECT_EQ(a.get(e.field), e.value) << e.field;
  // Nothing beyond what the profile reads, and nothing that is only the owner's.
  for (const char* field : {"cap1_UNIT1", "cryst", "ap", "c1ID", "t2tI", "uID", "fbID", "u0ID", "t0tT"})
    EXPECT_FALSE(a.has(field)) << field;
}

TEST_F(EmpireTest, APrivateEmpireShowsOnlyWhatARaidNeedsExceptToAllies) {
  ASSERT_EQ(send("UPDATE_EMPIRE", playerUid(1), empire("Astrid", false)).status, 200);
  // The viewer needs an empire of their own here, because the owner later accepts them by the
  // public id that belongs to the name Leif.
  makePlayer(playerUid(2), "Leif");
  const std::string astrid = publicIdOf("Astrid");
  const Answer stranger = send("GET_USER", playerUid(2), {{"profileID", astrid}});
  EXPECT_EQ(stranger.get("isP"), "0");
  for (const char* field : {"xp", "u1", "uB", "tATK", "m1c", "nC", "c0ID", "rWI"})
    EXPECT_TRUE(stranger.has(field)) << field;
  for (const char* field : {"gold", "mining", "fp", "mp", "uG", "tFOOD", "bU", "cap1_UNIT2"})
    EXPECT_FALSE(stranger.has(field)) << field;
  // Of the tiles only the booster tile, which strengthens the raid's defenders.
  EXPECT_EQ(stranger.get("nT"), "1");
  // The booster tile was the second in the upload and is the first in this answer: the index
  // counts the tiles shown, not those stored.
  EXPECT_EQ(stranger.get("t0t"), "BOOSTER2");

  // Friendship takes both steps, a request by one side and an acceptance by the other. Each sends
  // their own private id and names the other by the public one.
  ASSERT_EQ(send("REQUEST_FRIEND", playerUid(2), {{"friendID", astrid}}).status, 200);
  ASSERT_EQ(send("ACCEPT_FRIEND", playerUid(1), {{"friendID", publicIdOf("Leif")}}).status, 200);
  const Answer ally = send("GET_USER", playerUid(2), {{"profileID", astrid}});
  EXPECT_EQ(ally.get("isF"), "1");
  EXPECT_EQ(ally.get("gold"), "1234.5");
  EXPECT_EQ(ally.get("nT"), "2");
}

// Each case spoils one value of a form that is otherwise accepted, so the 400 can only come from
// that value.
TEST_F(EmpireTest, BadValuesAreRefusedAndChangeNothing) {
  ASSERT_EQ(send("UPDATE_EMPIRE", playerUid(1), empire("Astrid", true)).status, 200);
  struct Case {
    const char* what;
    const char* field;
    std::string value;
  };
  // Several values lie just past an edge. Tile ids end at 92, so 93 is refused, and three boards
  // of 93 tiles make 279, so 280 is one too many. In the first name the byte C3 opens a two-byte
  // character that 28 cannot complete.
  const Case cases[] = {
      {"name not UTF-8", "uName", "\xC3\x28"},
      {"name with a control character", "uName", "Ast\x01rid"},
      {"name too long", "uName", std::string(65, 'a')},
      {"gold not a number", "gold", "lots"},
      {"gold not finite", "gold", "inf"},
      {"gold negative", "gold", "-5"},
      {"unknown profession", "u0p", "PIRATE"},
      {"unknown booster effect", "b0e", "FIRE"},
      {"board out of range", "t0bID", "4"},
      {"tile out of range", "t1tID", "93"},
      {"fraction as tile id", "t1tID", "2.5"},
      {"too many tiles", "numTiles", "280"},
      {"unknown album key", "a0", "TIER9_UNIT1_ALL"},
      {"switch not a switch", "pPro", "maybe"},
      {"card id with spaces", "u0ID", "CARD A"},
  };
  for (const auto& c : cases) {
    // The form carries another name than the stored empire. The lookup by Astrid after the loop
    // would therefore also notice a refused upload that had been written in part.
    FormFields f = empire("Changed", true);
    for (auto& [name, value] : f)
      if (name == c.field) value = c.value;
    const Answer a = send("UPDATE_EMPIRE", playerUid(1), f);
    EXPECT_EQ(a.status, 400) << c.what;
  }
  // One look after the loop covers all the cases, since a change made by an earlier one would
  // still be there.
  const Answer a = send("GET_USER", playerUid(2), {{"profileID", publicIdOf("Astrid")}});
  EXPECT_EQ(a.get("gold"), "1234.5");
  EXPECT_EQ(a.get("nT"), "2");
}

TEST_F(EmpireTest, TheOwnerIdIsNeverShownAndNeverAcceptedForAnother) {
  ASSERT_EQ(send("UPDATE_EMPIRE", playerUid(1), empire("Astrid", true)).status, 200);
  const std::string shown = publicIdOf("Astrid");
  EXPECT_NE(shown, playerUid(1));
  // The private id is the right player but the wrong kind of id, and it gets the same 404 in three
  // different requests. A reply that differed would confirm that the id exists.
  EXPECT_EQ(send("GET_USER", playerUid(2), {{"profileID", playerUid(1)}}).status, 404);
  EXPECT_EQ(send("REQUEST_FRIEND", playerUid(2), {{"friendID", playerUid(1)}}).status, 404);
  EXPECT_EQ(send("RAID_START", playerUid(2), {{"defenderID", playerUid(1)}}).status, 404);
  // The public id is stable, and is not an id one can act as.
  EXPECT_EQ(publicIdOf("Astrid"), shown);
  // Leif must exist before the next request, so that its 403 is due to the sender and not to an
  // unknown friend.
  makePlayer(playerUid(2), "Leif");
  EXPECT_EQ(send("REQUEST_FRIEND", shown, {{"friendID", publicIdOf("Leif")}}).status, 403);
  EXPECT_EQ(send("GET_SOCIAL", shown).status, 403);
  // The request sent under the public id has left nothing behind: Leif's nRR is still 0.
  EXPECT_EQ(send("GET_SOCIAL", playerUid(2)).get("nRR"), "0");
}

}  // namespace
}  // namespace rf::server::testing
