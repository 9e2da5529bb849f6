/*
 * Checks the curl client against real sockets on loopback, and the fake client against replies
 * that the test supplies. Each request's callback stores what it gets in a local variable, and
 * nothing arrives there until the client is polled. For the curl client pollUntil() plays the main
 * loop and also reports the longest single poll, which shows whether a poll ever waited on the
 * network. Another test covers which addresses count as web addresses.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "LoopbackServer.h"
#include "engine/services/HttpClient.h"
#include "engine/services/fakes/FakeHttpClient.h"
#include "platform/CurlHttpClient.h"

namespace rf {
namespace {

using Clock = std::chrono::steady_clock;

// A poll that waited on the network would last the server's whole delay (kReplyDelayMs or the
// time-out); a loaded machine may stall any single poll for several milliseconds, so the bound
// sits well between the two.
constexpr double kBlockingPollMs = 100;
constexpr int kReplyDelayMs = 250;

// A loopback port that refuses connections: bound but not listening, so that no other program
// can take it while the test runs.
class RefusingPort {
 public:
  // The zeroed address asks for port 0, so the system picks a free one and getsockname() tells
  // which. With no listen() call, a connection to it is refused.
  RefusingPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  // Closing gives the port back to the system, so the object must outlive the requests aimed at
  // it.
  ~RefusingPort() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Polls as the main loop would, until the callback ran or `limitMs` passed. Returns the
// longest single poll, which must stay far below a frame.
double pollUntil(CurlHttpClient& client, const std::optional<HttpResponse>& got, double limitMs) {
  // When the limit passes, this returns with `got` still empty, so callers assert `got` before
  // they read it.
  auto start = Clock::now();
  double longest = 0;
  while (!got && msSince(start) < limitMs) {
    auto t = Clock::now();
    client.poll();
    // Only the poll itself is timed. The sleep that follows is left out of the measure.
    longest = std::max(longest, msSince(t));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return longest;
}

TEST(WebUrl, OnlyHttpAndHttpsWithAHost) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"http://127.0.0.1:8080/BrakmoorHandler.ashx", true},
      {"https://example.org", true},
      {"HTTPS://example.org/a?b=c", true},
      {"http://user@host/", true},
      {"file:///etc/passwd", false},
      {"ftp://host/", false},
      {"javascript:alert(1)", false},
      {"http://", false},
      {"http:///path", false},
      {"http://:80/", false},
      {"https://host/a b", false},
      {"https://host/\n", false},
      {"-oProxyCommand=x", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isWebUrl(c.url), c.ok) << c.url;
}

TEST(CurlHttpClient, PostsTheBodyAndReturnsTheReply) {
  test::LoopbackServer server(200, "TYPE=OK&gold=5", kReplyDelayMs);
  CurlHttpClient client;
  std::optional<HttpResponse> got;
  client.post({server.url(), "action=LOGIN&uID=7", "application/x-www-form-urlencoded", 5000},
              [&](HttpResponse& r) { got = r; });
  // The request counts as in flight from post() on, before the first poll, and no longer once its
  // callback has run.
  EXPECT_EQ(client.inFlight(), 1);
  double longest = pollUntil(client, got, 5000);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok) << got->error;
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "TYPE=OK&gold=5");
  EXPECT_EQ(client.inFlight(), 0);
  EXPECT_LT(longest, kBlockingPollMs);
  auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  // rfind() with position 0 tests for a prefix: it gives 0 if the text starts that way and npos
  // otherwise.
  EXPECT_EQ(seen[0].head.rfind("POST /handler HTTP/1.1", 0), 0u) << seen[0].head;
  EXPECT_NE(seen[0].head.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
  EXPECT_EQ(seen[0].body, "action=LOGIN&uID=7");
}

TEST(CurlHttpClient, AnErrorStatusIsAReply) {
  test::LoopbackServer server(500, "broken");
  CurlHttpClient client;
  std::optional<HttpResponse> got;
  client.post({server.url(), "x=1"}, [&](HttpResponse& r) { got = r; });
  pollUntil(client, got, 5000);
  ASSERT_TRUE(got);
  // `ok` says that a reply came back, whatever its status, so a 500 is still ok and callers must
  // look at `status` too.
  EXPECT_TRUE(got->ok);
  EXPECT_EQ(got->status, 500);
  EXPECT_EQ(got->body, "broken");
}

TEST(CurlHttpClient, ASilentServerTimesOutWithoutBlockingAFrame) {
  // A delay of -1 makes the server take the request and keep the connection open in silence, so
  // only the client's own limit of 300 ms can end the wait.
  test::LoopbackServer server(200, "late", -1);
  CurlHttpClient client;
  std::optional<HttpResponse> got;
  auto start = Clock::now();
  client.post({server.url(), "x=1", "application/x-www-form-urlencoded", 300},
              [&](HttpResponse& r) { got = r; });
  double longest = pollUntil(client, got, 5000);
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->ok);
  EXPECT_TRUE(got->timedOut);
  EXPECT_FALSE(got->error.empty());
  // The lower bound leaves 10 ms of slack under the 300 ms limit. The upper one is far below
  // pollUntil's 5000 ms, so it was the client that gave up and not the polling loop.
  EXPECT_GE(msSince(start), 290);
  EXPECT_LT(msSince(start), 2000);
  EXPECT_LT(longest, kBlockingPollMs);
}

// A refused connection and an address of the wrong kind are reported alike: not ok, status 0 and
// an error text, delivered by a poll.
TEST(CurlHttpClient, RefusedConnectionsAndAddressesFailOnThePoll) {
  RefusingPort refusing;
  CurlHttpClient client;
  struct Case {
    std::string url;
  } cases[] = {
      {"http://127.0.0.1:" + std::to_string(refusing.port()) + "/"}, {"file:///etc/hostname"}, {"gopher://h/"}};
  for (const auto& c : cases) {
    std::optional<HttpResponse> got;
    client.post({c.url, "x=1"}, [&](HttpResponse& r) { got = r; });
    EXPECT_FALSE(got) << "callbacks run on the poll, not inside post";
    pollUntil(client, got, 5000);
    ASSERT_TRUE(got) << c.url;
    EXPECT_FALSE(got->ok) << c.url;
    EXPECT_EQ(got->status, 0);
    EXPECT_FALSE(got->error.empty());
  }
}

TEST(CurlHttpClient, ACancelledRequestNeverCallsBack) {
  test::LoopbackServer server(200, "reply", 50);
  CurlHttpClient client;
  int calls = 0;
  auto id = client.post({server.url(), "a=1"}, [&](HttpResponse&) { ++calls; });
  std::optional<HttpResponse> second;
  client.post({server.url(), "b=2"}, [&](HttpResponse& r) { second = r; });
  // One poll before the cancel lets the first request get under way, so it is not merely dropped
  // from a queue.
  client.poll();
  client.cancel(id);
  client.cancel(999);  // unknown ids are ignored
  // The second request keeps the client polling after the cancel, which gives a callback that was
  // still alive its chance to run.
  pollUntil(client, second, 5000);
  ASSERT_TRUE(second);
  EXPECT_EQ(calls, 0);
}

TEST(FakeHttpClient, AnswersInOrderOnThePoll) {
  FakeHttpClient http;
  std::vector<std::string> got;
  http.post({"http://h/a", "1"}, [&](HttpResponse& r) { got.push_back(r.body); });
  http.post({"http://h/b", "2"}, [&](HttpResponse& r) { got.push_back(r.timedOut ? "timeout" : r.body); });
  http.post({"file:///x", "3"}, [&](HttpResponse& r) { got.push_back(r.error); });
  // Three were posted but only two await an answer: the file address has already failed and merely
  // waits for the poll to say so.
  EXPECT_EQ(http.inFlight(), 2);
  http.reply(200, "first");
  http.timeOut();
  // reply() and timeOut() each settle the oldest open request but run no callback themselves.
  EXPECT_TRUE(got.empty());
  http.poll();
  // The bad address was posted last yet reports first, since its failure was queued before the two
  // answers.
  EXPECT_EQ(got, (std::vector<std::string>{"not an http or https address", "first", "timeout"}));
}

}  // namespace
}  // namespace rf
