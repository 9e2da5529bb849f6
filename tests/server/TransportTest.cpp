/*
 * Checks the server at the HTTP level: refusals, the 100-continue handshake, the cut-off of a
 * stalled client, and an answer for every request kind. Malformed or partial traffic goes through
 * a LoopbackClient, which can send raw bytes to the server's port, while well-formed requests use
 * the fixture's send. Tests that need other settings stop the server, change them and start it
 * again, so that it comes up with the new values.
 */
#include <gtest/gtest.h>

// GCC 12 at -O3 warns falsely on joining a literal and a string (its bug 105329).
#pragma GCC diagnostic ignored "-Wrestrict"

#include <chrono>
#include <thread>

#include "server/ServerFixture.h"

namespace rf::server::testing {
namespace {

using TransportTest = ServerFixture;

TEST_F(TransportTest, RefusalsAreHttpErrorsWithAOneLineReason) {
  const std::string me = playerUid(1);
  // Valid credentials without an action. Cases built on this prefix are wrong only in what they
  // add or leave out, so the status can be put down to that one thing.
  std::string good = "passKey=";
  good += formEscape(kPassKey);
  good += "&version=1&uID=";
  good += me;
  std::string huge = good;
  huge += "&action=UPDATE_USER&uName=";
  // 2 << 20 is 2,097,152, so the name alone takes 2 MiB and pushes the body over the server's
  // limit.
  huge.append(2 << 20, 'x');
  struct Case {
    const char* what;
    std::string path;
    std::string body;
    std::string type;
    int status;
  };
  // The prefix case catches a comparison that stops at the end of the shorter key. The lower-case
  // id has the right shape and differs only in the case of its letters, so it shows that the check
  // is strict about case.
  const Case cases[] = {
      {"wrong pass key", "/BrakmoorHandler.ashx", "passKey=nope&action=GET_SOCIAL&uID=" + me, "", 403},
      {"no pass key", "/BrakmoorHandler.ashx", "action=GET_SOCIAL&uID=" + me, "", 403},
      {"pass key prefix", "/BrakmoorHandler.ashx",
       "passKey=" + std::string(kPassKey).substr(0, 5) + "&action=GET_SOCIAL&uID=" + me, "", 403},
      {"unknown kind", "/BrakmoorHandler.ashx", good + "&action=DROP_TABLES", "", 400},
      {"no kind", "/BrakmoorHandler.ashx", good, "", 400},
      {"lower-case id", "/BrakmoorHandler.ashx",
       "passKey=" + formEscape(kPassKey) + "&action=GET_SOCIAL&uID=aaaaaaaa-bbbb-cccc-dddd-000000000001", "", 400},
      {"id of the wrong shape", "/BrakmoorHandler.ashx",
       "passKey=" + formEscape(kPassKey) + "&action=GET_SOCIAL&uID=1234", "", 400},
      {"other path", "/other.ashx", good + "&action=GET_SOCIAL", "", 404},
      {"not form-encoded", "/BrakmoorHandler.ashx", good + "&action=GET_SOCIAL", "application/json", 415},
      {"too large", "/BrakmoorHandler.ashx", huge, "", 413},
  };
  for (const auto& c : cases) {
    LoopbackClient client(http_->port());
    // An empty type leaves the content type to the client's default, so only the case that names
    // one can fail with 415.
    const HttpAnswer a = c.type.empty() ? client.post(c.path, c.body) : client.post(c.path, c.body, c.type);
    EXPECT_EQ(a.status, c.status) << c.what;
    // Successful replies carry a TYPE field, so a refusal must not contain one and be taken for an
    // answer.
    EXPECT_EQ(a.body.find("TYPE="), std::string::npos) << c.what;
    EXPECT_FALSE(a.body.empty()) << c.what;
    // The first line break must be the last character, which means exactly one line. An empty body
    // would pass this check, since npos equals 0 - 1 in size_t, and so the check before it is
    // needed.
    EXPECT_EQ(a.body.find('\n'), a.body.size() - 1) << c.what << ": " << a.body;
  }
  LoopbackClient client(http_->port());
  EXPECT_EQ(client.raw("GET /BrakmoorHandler.ashx HTTP/1.1\r\nHost: x\r\n\r\n").status, 405);
  EXPECT_EQ(client.raw("NONSENSE\r\n\r\n").status, 400);
}

// An HTTP client may ask before it sends a larger body; it must not wait for its own time-out.
TEST_F(TransportTest, AClientThatAsksBeforeSendingItsBodyIsToldToGoOn) {
  const std::string body = formEncode({{"passKey", kPassKey}, {"version", "1"}, {"action", "UPDATE_USER"},
                                       {"uID", playerUid(1)}, {"uName", "Halfdan"}});
  LoopbackClient client(http_->port());
  // Only the headers go out here. Content-Length announces a body that has not been sent, so the
  // server must answer 100 before it has the whole request.
  const HttpAnswer go = client.raw("POST /BrakmoorHandler.ashx HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
                                   "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                   std::to_string(body.size()) + "\r\n\r\n");
  EXPECT_EQ(go.status, 100);
  // The body is sent bare, without headers of its own, so it makes sense only as the rest of the
  // request begun above on the same client.
  const HttpAnswer done = client.raw(body);
  EXPECT_EQ(done.status, 200);
  EXPECT_EQ(done.body, "TYPE=UPDATE_USER");
}

TEST_F(TransportTest, ASlowClientIsCutOffAndDelaysNobody) {
  stopServer();
  // One second keeps the test short. It has to be set while the server is stopped.
  httpSettings_.requestTimeoutSeconds = 1;
  startServer();
  LoopbackClient slow(http_->port());
  // Connecting before the thread exists matters: a failed ASSERT returns from the test, and
  // destroying a thread that was not joined would end the whole program.
  ASSERT_TRUE(slow.connect());
  HttpAnswer cut;
  double waited = 0;
  // Half a request, and then nothing: meanwhile others are answered at once.
  std::thread hanging([&] {
    const auto start = std::chrono::steady_clock::now();
    cut = slow.raw("POST /BrakmoorHandler.ashx HTTP/1.1\r\nHost: x\r\nContent-Le");
    waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  });
  // Gives the half request time to reach the server, so that the next request really competes with
  // it.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(send("GET_AWARDS", playerUid(1)).status, 200);
  // About 0.9 s of the time-out is still left at this point. A server that handled one connection
  // at a time would hold this answer back for that long and miss the 0.5 s limit.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count(), 0.5);
  // The thread writes cut and waited, so they may be read only after the join.
  hanging.join();
  // 0 is no HTTP status: the connection ended without an answer. The lower bound on the wait
  // leaves some slack below the one-second limit, and the upper one shows that the client did not
  // hang on.
  EXPECT_EQ(cut.status, 0);
  EXPECT_GE(waited, 0.8);
  EXPECT_LT(waited, 5.0);
}

// The game may send any kind first from an id the server has never seen.
TEST_F(TransportTest, EveryKindAnswersAnUnknownPlayer) {
  // Kinds that name another player need one who exists, so Sigrid is created up front and only the
  // sender is unknown.
  const std::string other = playerUid(2);
  makePlayer(other, "Sigrid");
  const std::string sigrid = publicIdOf("Sigrid");
  struct Case {
    const char* action;
    FormFields extra;
    int status;
    // Null where the reply is a refusal and has no TYPE to compare.
    const char* type;
  };
  // Removing a request or a friend that does not exist still succeeds, while accepting a request
  // that was not made gives 409. The friend kinds that succeed answer REFRESH_USER instead of
  // their own name.
  const Case cases[] = {
      {"UPDATE_USER", {{"uName", "Ulf"}}, 200, "UPDATE_USER"},
      {"UPDATE_EMPIRE", {{"numTiles", "0"}, {"numUnits", "0"}, {"numBoosters", "0"}}, 200, "UPDATE_EMPIRE"},
      {"UPDATE_CARDS", {{"numUnits", "0"}, {"numBoosters", "0"}}, 200, "UPDATE_CARDS"},
      {"PRIVACY", {{"pSoc", "true"}}, 200, "PRIVACY"},
      {"FB_STATUS", {}, 200, "FB_STATUS"},
      {"FB_RESTORE", {{"fbID", "1234"}}, 200, "FB_RESTORE"},
      {"STORE_RESULT", {{"result", "10"}}, 200, "STORE_RESULT"},
      {"RAID_START", {{"defenderID", sigrid}}, 200, "RAID_START"},
      {"RAID_END", {{"defenderID", sigrid}, {"r_status", "DEFEAT"}}, 200, "RAID_END"},
      {"GET_AWARDS", {}, 200, "GET_AWARDS"},
      {"GET_HIGHSCORES", {}, 200, "GET_HIGHSCORES"},
      {"GET_SOCIAL", {}, 200, "GET_SOCIAL"},
      {"GET_EVENTS", {}, 200, "GET_EVENTS"},
      {"GET_USER", {{"profileID", sigrid}}, 200, "GET_USER"},
      {"SEARCH_PROFILES", {{"searchString", "sig"}, {"startIndex", "0"}}, 200, "SEARCH_PROFILES"},
      {"SEARCH_MORE_PROFILES", {{"searchString", "sig"}, {"startIndex", "20"}}, 200, "SEARCH_MORE_PROFILES"},
      {"GET_PROFILES", {{"startIndex", "20"}}, 200, "GET_PROFILES"},
      {"GET_FRIENDS", {{"startIndexFriends", "0"}}, 200, "GET_FRIENDS"},
      {"REQUEST_FRIEND", {{"friendID", sigrid}}, 200, "REFRESH_USER"},
      {"REMOVE_REQUEST", {{"friendID", sigrid}}, 200, "REFRESH_USER"},
      {"REMOVE_FRIEND", {{"friendID", sigrid}}, 200, "REFRESH_USER"},
      {"ACCEPT_FRIEND", {{"friendID", sigrid}}, 409, nullptr},
  };
  int n = 100;
  for (const auto& c : cases) {
    // Each case takes a fresh uid, from 100 upwards, so no earlier row can have created its
    // player.
    const Answer a = send(c.action, playerUid(n++), c.extra);
    EXPECT_EQ(a.status, c.status) << c.action << ": " << a.body;
    if (c.type) {
      EXPECT_EQ(a.get("TYPE"), c.type) << c.action;
    }
  }
  // Ties the table to the server's own list: a newly added kind fails here until it gets a row.
  EXPECT_EQ(std::size(cases), kindCount());
}

// A count that is absent reads as no rows: the lists must always carry theirs.
TEST_F(TransportTest, SocialRepliesAlwaysCarryTheirCountsAndRaidTotals) {
  for (const char* action : {"GET_SOCIAL", "GET_EVENTS"}) {
    const Answer a = send(action, playerUid(7));
    for (const char* field : {"nRaids", "nRF", "nRR", "rWI", "rLO"}) EXPECT_EQ(a.get(field), "0") << action << field;
  }
}

TEST_F(TransportTest, OperatorNoticesRideOnEveryReply) {
  stopServer();
  settings_.message = "Feast at the longhouse";
  settings_.messageId = "7";
  settings_.updateVersion = 2;
  settings_.updateType = 1;
  startServer();
  // One kind reads and the other stores, so the notices cannot depend on what sort of reply they
  // are attached to.
  for (const char* action : {"GET_AWARDS", "UPDATE_USER"}) {
    const Answer a = send(action, playerUid(3));
    EXPECT_EQ(a.get("user_msg"), "Feast at the longhouse");
    EXPECT_EQ(a.get("user_msg_ID"), "7");
    EXPECT_EQ(a.get("ver_num"), "2");
    EXPECT_EQ(a.get("ver_type"), "1");
  }
}

}  // namespace
}  // namespace rf::server::testing
