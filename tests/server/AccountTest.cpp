/*
 * Runs the account requests against a live server and its database file. One player uploads an
 * empire and ties an account to it, then a second player id, standing for a new device, names the
 * same account and gets the first empire back. The order matters: whoever sends the status first
 * holds the account, and later senders are told that it exists. The other test stops the server to
 * search its files for the account id.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "server/ServerFixture.h"

namespace rf::server::testing {
namespace {

using AccountTest = ServerFixture;

TEST_F(AccountTest, AKnownAccountIsNeverReboundAndRestoresItsEmpire) {
  const std::string first = playerUid(1), second = playerUid(2);
  makePlayer(first, "Astrid", {{"xp", "4200"}, {"uBOOSTER", "5"}, {"uGOLD", "3"}, {"nA", "7"}, {"cap2_UNIT3", "4"},
                               {"pPro", "true"}});
  ASSERT_EQ(send("UPDATE_CARDS", first,
                 {{"numUnits", "1"}, {"u0ID", "C1"}, {"u0n", "Ulf"}, {"u0p", "ROGUE"}, {"u0f", "UNIT2"}, {"u0e", "1"},
                  {"numBoosters", "0"}})
                .status,
            200);
  const FormFields account = {{"fbID", "10001"}, {"fbName", "Astrid S"}};
  EXPECT_EQ(send("FB_STATUS", first, account).get("fbStatus"), "NEW");
  // Asking again from the same player still answers NEW, so a repeated status does not turn the
  // player's own account into an existing one.
  EXPECT_EQ(send("FB_STATUS", first, account).get("fbStatus"), "NEW");

  // A new device sends its status and its own empire first.
  makePlayer(second, "Newcomer");
  const Answer status = send("FB_STATUS", second, account);
  EXPECT_EQ(status.get("fbStatus"), "EXISTING");
  EXPECT_EQ(status.get("xp"), "4200");
  EXPECT_EQ(send("FB_STATUS", second, account).get("fbStatus"), "EXISTING");

  // The answer carries the first player's id and progress, not those of the newcomer who asks. The
  // counter nRest starts at 1 and goes up with each restore.
  const Answer restore = send("FB_RESTORE", second, account);
  EXPECT_NE(restore.get("fbStatus"), "ERROR");
  struct Expect {
    const char* field;
    const char* value;
  };
  const Expect expected[] = {
      {"uID", first.c_str()}, {"uN", "Astrid"}, {"uA", "Avatar_2"}, {"vXP", "4200"}, {"vG", "250"},
      {"vuB", "5"}, {"vuG", "3"}, {"vNA", "7"}, {"cap2_UNIT3", "4"}, {"nRest", "1"}, {"uT", "1000"},
      {"uPe", "1"}, {"uPr", "1"}, {"uPs", "1"}, {"uPu", "0"}, {"nC", "1"}, {"c0ID", "C1"}, {"c0uT", "UNIT2"},
      {"c0e", "1"}, {"nB", "0"}, {"nT", "0"}, {"nA", "0"}, {"nF", "0"}, {"nRaids", "0"},
  };
  for (const auto& e : expected) EXPECT_EQ(restore.get(e.field), e.value) << e.field;
  EXPECT_EQ(send("FB_RESTORE", second, account).get("nRest"), "2");

  // An unknown account and a missing account id both end in ERROR.
  EXPECT_EQ(send("FB_RESTORE", second, {{"fbID", "777"}}).get("fbStatus"), "ERROR");
  EXPECT_EQ(send("FB_STATUS", second).get("fbStatus"), "ERROR");
}

TEST_F(AccountTest, TheAccountIdIsNotStoredInTheClear) {
  send("FB_STATUS", playerUid(1), {{"fbID", "55500099911"}, {"fbName", "Someone"}});
  stopServer();
  std::string all;
  // SQLite may keep recent writes in the write-ahead log beside the main file, so both are
  // searched. A log that does not exist adds nothing.
  for (const char* suffix : {"", "-wal"}) {
    std::ifstream in(dbPath_ + suffix, std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), {});
  }
  // Without this check a wrong path would read as empty, and the search below would pass without
  // having looked at anything.
  EXPECT_FALSE(all.empty());
  EXPECT_EQ(all.find("55500099911"), std::string::npos);
  startServer();
}

}  // namespace
}  // namespace rf::server::testing
