/*
 * Plays two users against the running server through the fixture's send and checks what each of
 * them sees of requests, alliances, profile pages and name searches. SetUp creates Astrid and Leif
 * before looking up their public ids by name. A request is sent under the sender's own uid, while
 * the other player is named by public id. Replies carry lists as a count such as nRR beside
 * numbered fields such as uIDR0, so the tests read row 0 or loop until the next number is absent.
 */
#include <gtest/gtest.h>

#include "server/ServerFixture.h"

namespace rf::server::testing {
namespace {

class SocialTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    makePlayer(astrid, "Astrid");
    makePlayer(leif, "Leif");
    astridId = publicIdOf("Astrid");
    leifId = publicIdOf("Leif");
  }
  const std::string astrid = playerUid(1), leif = playerUid(2);
  std::string astridId, leifId;
};

TEST_F(SocialTest, AnAllianceNeedsARequestAndIsSeenFromBothSides) {
  // With no request pending there is nothing to accept, so the server answers 409. Asking oneself
  // is refused with 400. Both checks must come before the real request, or the first would
  // succeed.
  EXPECT_EQ(send("ACCEPT_FRIEND", leif, {{"friendID", astridId}}).status, 409);
  EXPECT_EQ(send("REQUEST_FRIEND", astrid, {{"friendID", astridId}}).status, 400);
  EXPECT_EQ(send("REQUEST_FRIEND", astrid, {{"friendID", leifId}}).get("TYPE"), "REFRESH_USER");

  const Answer pending = send("GET_SOCIAL", leif);
  EXPECT_EQ(pending.get("nRR"), "1");
  EXPECT_EQ(pending.get("uIDR0"), astridId);
  EXPECT_EQ(pending.get("uNR0"), "Astrid");
  // One pending request has two faces: rI is set when the receiver looks at the sender, and rS
  // when the sender looks at the receiver.
  EXPECT_EQ(send("GET_USER", leif, {{"profileID", astridId}}).get("rI"), "1");
  EXPECT_EQ(send("GET_USER", astrid, {{"profileID", leifId}}).get("rS"), "1");

  EXPECT_EQ(send("ACCEPT_FRIEND", leif, {{"friendID", astridId}}).get("TYPE"), "REFRESH_USER");
  const Answer a = send("GET_SOCIAL", astrid), l = send("GET_SOCIAL", leif);
  EXPECT_EQ(a.get("nRF"), "1");
  EXPECT_EQ(a.get("uIDF0"), leifId);
  EXPECT_EQ(a.get("uNF0"), "Leif");
  EXPECT_EQ(a.get("xF0"), "100");
  EXPECT_EQ(a.get("gF0"), "250");
  EXPECT_EQ(l.get("uIDF0"), astridId);
  // Both sides name the alliance by one shared row id, and GET_EVENTS must give the same id as
  // GET_SOCIAL.
  EXPECT_EQ(a.get("IDF0"), l.get("IDF0"));
  EXPECT_EQ(l.get("nRR"), "0");
  EXPECT_EQ(send("GET_EVENTS", astrid).get("IDF0"), a.get("IDF0"));
  EXPECT_EQ(send("GET_USER", astrid, {{"profileID", leifId}}).get("nF"), "1");
}

TEST_F(SocialTest, RowIdsAreStableAndNeverReused) {
  send("REQUEST_FRIEND", astrid, {{"friendID", leifId}});
  const std::string firstRequest = send("GET_EVENTS", leif).get("IDR0");
  EXPECT_EQ(send("GET_EVENTS", leif).get("IDR0"), firstRequest);
  // Withdrawn from the other side: both directions go.
  send("REQUEST_FRIEND", leif, {{"friendID", astridId}});
  // Each player has asked the other by now, so Leif's single removal must empty Astrid's list as
  // well as his own.
  send("REMOVE_REQUEST", leif, {{"friendID", astridId}});
  EXPECT_EQ(send("GET_EVENTS", leif).get("nRR"), "0");
  EXPECT_EQ(send("GET_EVENTS", astrid).get("nRR"), "0");

  send("REQUEST_FRIEND", astrid, {{"friendID", leifId}});
  const std::string secondRequest = send("GET_EVENTS", leif).get("IDR0");
  // The ids are compared as numbers, because as text "10" would sort before "9". Greater, and not
  // just different, shows that the removed row's id was not handed out again.
  EXPECT_GT(std::stol(secondRequest), std::stol(firstRequest));
  send("ACCEPT_FRIEND", leif, {{"friendID", astridId}});
  const std::string firstAlliance = send("GET_EVENTS", leif).get("IDF0");
  send("REMOVE_FRIEND", astrid, {{"friendID", leifId}});
  EXPECT_EQ(send("GET_EVENTS", leif).get("nRF"), "0");
  send("REQUEST_FRIEND", astrid, {{"friendID", leifId}});
  send("ACCEPT_FRIEND", leif, {{"friendID", astridId}});
  EXPECT_GT(std::stol(send("GET_EVENTS", leif).get("IDF0")), std::stol(firstAlliance));
}

TEST_F(SocialTest, ProfilesComeInPagesOfTwentyWithoutTheAsker) {
  // 30 Vikings and Leif make 31 players besides Astrid: a full page of 20, then 11. Numbering from
  // 100 keeps clear of the uids of Astrid and Leif.
  for (int i = 0; i < 30; ++i) makePlayer(playerUid(100 + i), "Viking" + std::to_string(i));
  const Answer first = send("GET_SOCIAL", astrid);
  EXPECT_EQ(first.get("nR"), "20");
  EXPECT_EQ(first.get("startIndex"), "0");
  EXPECT_EQ(first.get("endIndex"), "20");
  EXPECT_EQ(first.get("moreRows"), "TRUE");
  // endIndex is one past the last row sent, so it serves unchanged as the next startIndex: rows 0
  // to 19, then 20 to 30.
  const Answer second = send("GET_PROFILES", astrid, {{"startIndex", first.get("endIndex")}});
  EXPECT_EQ(second.get("nR"), "11");  // 31 others
  EXPECT_EQ(second.get("moreRows"), "FALSE");
  EXPECT_EQ(second.get("endIndex"), "31");
  for (const Answer* page : {&first, &second})
    for (int i = 0; page->has("uID" + std::to_string(i)); ++i) {
      EXPECT_NE(page->get("uID" + std::to_string(i)), astrid);
      EXPECT_NE(page->get("uN" + std::to_string(i)), "Astrid");
    }
  // A player who keeps to himself is not listed for others.
  send("PRIVACY", leif, {{"pSoc", "false"}, {"pRes", "true"}, {"pPro", "true"}});
  EXPECT_EQ(send("SEARCH_PROFILES", astrid, {{"searchString", "Leif"}, {"startIndex", "0"}}).get("nR"), "0");
}

TEST_F(SocialTest, SearchIsALiteralSubstringBlindToCase) {
  makePlayer(playerUid(3), "Ragnar_Hairy%Breeches");
  makePlayer(playerUid(4), "ragnhild");
  makePlayer(playerUid(5), "Ivar \"the\" Boneless");
  makePlayer(playerUid(6), "Åsa");
  struct Case {
    const char* needle;
    std::vector<std::string> names;
  };
  // The characters % and _ are wildcards in an SQL LIKE pattern but must match only themselves
  // here. As a wildcard, "a%" would find Astrid and others; as plain text it occurs in no name.
  // "åSA" needs case folding beyond ASCII.
  const Case cases[] = {
      {"RAGN", {"Ragnar_Hairy%Breeches", "ragnhild"}},
      {"gn", {"Ragnar_Hairy%Breeches", "ragnhild"}},
      {"r_h", {"Ragnar_Hairy%Breeches"}},
      {"%B", {"Ragnar_Hairy%Breeches"}},
      {"a%", {}},
      {"\"the\"", {"Ivar \"the\" Boneless"}},
      {"' OR 1=1 --", {}},
      {"åSA", {"Åsa"}},
      {"x", {}},
  };
  for (const auto& c : cases) {
    const Answer a = send("SEARCH_PROFILES", astrid, {{"searchString", c.needle}, {"startIndex", "0"}});
    ASSERT_EQ(a.status, 200) << c.needle;
    std::vector<std::string> names;
    for (int i = 0; a.has("uN" + std::to_string(i)); ++i) {
      names.push_back(a.get("uN" + std::to_string(i)));
      EXPECT_TRUE(a.has("public" + std::to_string(i)));
    }
    // Comparing whole vectors checks the order of the rows too, not only which names were found.
    EXPECT_EQ(names, c.names) << c.needle;
  }
}

}  // namespace
}  // namespace rf::server::testing
