/*
 * Checks the request queue by itself, with a fake HTTP client that records what is sent and ends a
 * request only when the test says so. A test builds requests, lets the client answer or fail the
 * one in flight, and polls. That poll calls the queue's hooks and sends the next waiting request,
 * so the recorded requests and the lists filled by the hooks show order, replacement, drops and
 * failures. The last tests cover the request fields alone: how numbers are written and how a
 * repeated name is stored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/online/GameServerQueue.h"
#include "core/FormEncoding.h"
#include "core/Log.h"
#include "engine/services/fakes/FakeHttpClient.h"

namespace rf {
namespace {

constexpr const char* kUrl = "http://127.0.0.1:9/BrakmoorHandler.ashx";
constexpr const char* kKey = "Key0Of1Twenty2Three3!ab";
constexpr const char* kGuid = "0123ABCD-0000-1111-2222-333344445555";

// The client, the penalty switch and the lists stand above the queue because the queue and its
// hooks refer to them. A list declared below it would be destroyed while the queue still exists.
struct QueueFixture : ::testing::Test {
  FakeHttpClient http;
  bool penalty = false;
  std::vector<std::string> replies, failures, drops;
  std::vector<std::string> logged;
  log::Sink old;
  // The hooks are given by position: penalty, player id, reply, failure, drop. The penalty is read
  // through a reference, so a test can switch it on while requests are already waiting.
  GameServerQueue queue{&http, kUrl, kKey,
                        {[this] { return penalty; }, [] { return std::string(kGuid); },
                         [this](const std::string& kind, const FormFields&) { replies.push_back(kind); },
                         [this](const std::string& kind) { failures.push_back(kind); },
                         [this](const std::string& kind) { drops.push_back(kind); }}};

  QueueFixture() {
    old = log::setSink([this](log::Level, std::string_view line) { logged.emplace_back(line); });
  }
  // The sink captures this fixture, so the former one must be back before the fixture is gone.
  ~QueueFixture() override { log::setSink(old); }

  static RequestVars vars(std::string_view name, std::string_view value) {
    RequestVars v;
    v.set(name, value);
    return v;
  }
  // The public kind is overwritten even while another request is in flight. A queue that took the
  // kind of a failure from there would name the wrong request, which the failure test below would
  // catch.
  void build(const std::string& kind, RequestVars v = {}) {
    queue.SQLType = kind;
    queue.sendSQL(std::move(v), kind);
  }
  // The checked access throws when fewer requests were sent, which fails the test instead of
  // reading past the end.
  FormFields body(std::size_t i) const { return formDecode(http.sent().at(i).request.body); }
  std::string sentKind(std::size_t i) const { return formGet(body(i), "action", "<absent>"); }
  // The reply takes effect in the poll, and the next waiting request is sent within that same
  // poll, so a test can look at it right after this call.
  void answer(const std::string& type) {
    http.reply(200, "TYPE=" + type);
    http.poll();
  }
};

TEST_F(QueueFixture, RequestCarriesTheCommonFieldsOverItsOwn) {
  // The ampersand has to be escaped on the way out; left bare it would end the field after "Ragna
  // ".
  RequestVars v = vars("uName", "Ragna & Sons");
  // The queue's own action must win over one set by the caller, so the body still says
  // UPDATE_USER.
  v.set("action", "SPOOF");
  v.number("gold", 12.5);
  v.boolean("pSoc", true);
  build("UPDATE_USER", v);
  ASSERT_EQ(http.sent().size(), 1u);
  const auto& request = http.sent()[0].request;
  EXPECT_EQ(request.url, kUrl);
  EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
  const FormFields f = body(0);
  EXPECT_EQ(formGet(f, "action"), "UPDATE_USER");
  EXPECT_EQ(formGet(f, "passKey"), kKey);
  EXPECT_EQ(formGet(f, "version"), "1");
  EXPECT_EQ(formGet(f, "uID"), kGuid);
  EXPECT_EQ(formGet(f, "uName"), "Ragna & Sons");
  EXPECT_EQ(formGet(f, "gold"), "12.5");
  EXPECT_EQ(formGet(f, "pSoc"), "true");
  EXPECT_TRUE(queue.awaitingSQL());
}

// The first request goes out at once and the others wait. The second upload replaces the data of
// the waiting one but keeps its place, so gold=2 still travels before the highscores and gold=1 is
// never sent.
TEST_F(QueueFixture, OneInFlightAndOneWaitingEntryPerKind) {
  build("GET_EVENTS");
  build("UPDATE_EMPIRE", vars("gold", "1"));
  build("GET_HIGHSCORES");
  build("UPDATE_EMPIRE", vars("gold", "2"));  // takes the first one's place
  ASSERT_EQ(http.sent().size(), 1u);
  ASSERT_EQ(queue.sqlQueue().size(), 2u);
  EXPECT_EQ(queue.sqlQueue()[0].sqlType, "UPDATE_EMPIRE");
  EXPECT_EQ(queue.sqlQueue()[0].sqlData.get("gold"), "2");
  EXPECT_EQ(queue.sqlQueue()[1].sqlType, "GET_HIGHSCORES");

  answer("GET_EVENTS");
  EXPECT_EQ(queue.SQLType, "UPDATE_EMPIRE");
  ASSERT_EQ(http.sent().size(), 2u);
  EXPECT_EQ(sentKind(1), "UPDATE_EMPIRE");
  EXPECT_EQ(formGet(body(1), "gold"), "2");
  answer("UPDATE_EMPIRE");
  answer("GET_HIGHSCORES");
  EXPECT_EQ(replies, (std::vector<std::string>{"GET_EVENTS", "UPDATE_EMPIRE", "GET_HIGHSCORES"}));
  EXPECT_FALSE(queue.awaitingSQL());
  EXPECT_TRUE(failures.empty());
}

// Every way a request can end badly is a failure of the kind in flight, and the next one goes.
TEST_F(QueueFixture, FailuresBelongToTheKindInFlight) {
  struct Case {
    const char* name;
    std::function<void(FakeHttpClient&)> end;
  };
  // The status counts before the body: a 500 fails although its TYPE is right. With status 200 the
  // TYPE must fit the kind in flight, and REFRESH_USER does not fit an upload.
  const Case cases[] = {
      {"time-out", [](FakeHttpClient& h) { h.timeOut(); }},
      {"refused", [](FakeHttpClient& h) { h.fail("connection refused"); }},
      {"HTTP error", [](FakeHttpClient& h) { h.reply(403, "wrong pass key"); }},
      {"server error", [](FakeHttpClient& h) { h.reply(500, "TYPE=UPDATE_EMPIRE"); }},
      {"empty body", [](FakeHttpClient& h) { h.reply(200, ""); }},
      {"not form variables", [](FakeHttpClient& h) { h.reply(200, "&&&"); }},
      {"no TYPE", [](FakeHttpClient& h) { h.reply(200, "user_msg=hi&user_msg_ID=3"); }},
      {"another kind's reply", [](FakeHttpClient& h) { h.reply(200, "TYPE=GET_HIGHSCORES"); }},
      {"refresh for an upload", [](FakeHttpClient& h) { h.reply(200, "TYPE=REFRESH_USER"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    failures.clear();
    replies.clear();
    // The client's record grows through the whole loop, two requests a case, so the indexes below
    // are relative to this count: 0 for the first case, 2 for the second.
    const std::size_t before = http.sent().size();
    build("UPDATE_EMPIRE");
    build("GET_HIGHSCORES");  // built while the upload is in flight: the upload still owns the failure
    c.end(http);
    http.poll();
    EXPECT_EQ(failures, std::vector<std::string>{"UPDATE_EMPIRE"});
    EXPECT_TRUE(replies.empty());
    ASSERT_EQ(http.sent().size(), before + 2);
    EXPECT_EQ(sentKind(before + 1), "GET_HIGHSCORES");
    answer("GET_HIGHSCORES");
    EXPECT_FALSE(queue.awaitingSQL());
  }
  // The key and the player id travel in the request bodies but must not appear in a log line,
  // whichever way the request ended.
  for (const std::string& line : logged) {
    EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    EXPECT_EQ(line.find(kGuid), std::string::npos) << line;
  }
}

// These four kinds share one reply type that differs from their own names, the exception to the
// rule that a reply repeats its kind.
TEST_F(QueueFixture, AllyActionsAreAnsweredByARefresh) {
  for (const char* kind : {"REQUEST_FRIEND", "ACCEPT_FRIEND", "REMOVE_FRIEND", "REMOVE_REQUEST"}) {
    build(kind);
    answer("REFRESH_USER");
  }
  EXPECT_EQ(replies.size(), 4u);
  EXPECT_TRUE(failures.empty());
}

// With nothing in flight each of the six kinds is dropped as it is built: it reaches the drop
// hook, leaves the queue idle and sends nothing. The social request is then the first one the
// client sees.
TEST_F(QueueFixture, PenaltyDropsUploadsAndProfilesOnly) {
  penalty = true;
  for (const char* kind : {"FB_RESTORE", "FB_STATUS", "UPDATE_USER", "UPDATE_EMPIRE", "UPDATE_CARDS", "GET_USER"}) {
    build(kind);
  }
  EXPECT_TRUE(http.sent().empty());
  EXPECT_EQ(drops.size(), 6u);
  EXPECT_FALSE(queue.awaitingSQL());
  build("GET_SOCIAL");
  ASSERT_EQ(http.sent().size(), 1u);
  EXPECT_EQ(sentKind(0), "GET_SOCIAL");
}

// Uploads queued before the penalty began are dropped at the head; the rest still go.
TEST_F(QueueFixture, ADroppedHeadDoesNotStallTheQueue) {
  build("GET_EVENTS");
  build("UPDATE_EMPIRE");
  build("GET_USER");
  build("RAID_END");
  penalty = true;
  // One answer has to clear two entries: the upload and the profile are dropped in turn, and the
  // raid's end goes out in the same poll.
  answer("GET_EVENTS");
  EXPECT_EQ(drops, (std::vector<std::string>{"UPDATE_EMPIRE", "GET_USER"}));
  ASSERT_EQ(http.sent().size(), 2u);
  EXPECT_EQ(sentKind(1), "RAID_END");
  EXPECT_TRUE(queue.sqlQueue().empty());
  EXPECT_TRUE(queue.awaitingSQL());
}

// The second queue has only a failure hook, so the request must also get through with the other
// four unset.
TEST_F(QueueFixture, AnOutsideAddressFailsWithoutStickingInFlight) {
  GameServerQueue bad{&http, "file:///etc/passwd", kKey,
                      {nullptr, nullptr, nullptr, [this](const std::string& kind) { failures.push_back(kind); }, nullptr}};
  bad.sendSQL({}, "PRIVACY");
  http.poll();
  EXPECT_EQ(failures, std::vector<std::string>{"PRIVACY"});
  EXPECT_FALSE(bad.awaitingSQL());
}

// Very small numbers are written out without an exponent, and negative zero, not-a-number and
// infinity all become a plain 0.
TEST(RequestVarsTest, NumbersTravelInShortestForm) {
  const std::pair<double, const char*> cases[] = {
      {12.5, "12.5"}, {3, "3"}, {-7, "-7"}, {0.1, "0.1"}, {1e6, "1000000"}, {1e-7, "0.0000001"}, {-0.0, "0"},
      {std::numeric_limits<double>::quiet_NaN(), "0"}, {std::numeric_limits<double>::infinity(), "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(RequestVars::numberText(value), text) << value;
}

TEST(RequestVarsTest, ANameSetAgainKeepsItsPlaceAmongThousands) {
  RequestVars v;
  for (int i = 0; i < 5000; ++i) v.number(std::string("u").append(std::to_string(i)), i);
  // Fields keep the order in which they were first set, so u17 stays at index 17 and the size
  // stays 5000. A flag is written as 1, unlike a boolean, which is written as true.
  v.set("u17", "again");
  v.flag("u4999", true);
  ASSERT_EQ(v.size(), 5000u);
  EXPECT_EQ(v.fields()[17], std::make_pair(std::string("u17"), std::string("again")));
  EXPECT_EQ(v.fields().back(), std::make_pair(std::string("u4999"), std::string("1")));
  EXPECT_EQ(v.get("u3"), "3");
  EXPECT_FALSE(v.has("u5000"));
}

}  // namespace
}  // namespace rf
