// The game's requests against the real game server program on a loopback port, through the
// desktop HTTP client: what the game builds is what the server takes, and a server that is
// gone or never answers costs the game nothing but the failed requests.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/online/GameServerQueue.h"
#include "app/online/RequestFields.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/rules/GAMERULES.h"
#include "platform/CurlHttpClient.h"
#include "server/ServerProcess.h"

namespace rf {
namespace {

using test::kPassKey;
using test::ServerProcess;

std::string handler(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/BrakmoorHandler.ashx"; }

// The members are built top to bottom and destroyed in reverse. The random source, the ids and the
// clock must stand above the scope that holds their addresses, and the player and settings below
// it, so that the model objects exist only while those services are in place.
struct LoopbackFixture : ::testing::Test {
  ScriptedRandom random{{0.5}};
  SeededRandom ids{11};
  SimulatedClock clock;
  ModelServices::Scope scope{&random, &clock, &ids};
  // The process id and the test's name go into the path, so test runs side by side do not remove
  // each other's folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("runefell-online-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  CurlHttpClient http;
  Player player;
  Settings settings;
  // Both lists grow in the order in which the hooks are called, which is what lets a test compare
  // them with the order of sending.
  std::vector<std::pair<std::string, FormFields>> replies;
  std::vector<std::string> failures;

  // A folder left under the same name is removed first, so each test's server starts without an
  // old database file.
  LoopbackFixture() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    player.setPlayer(true);
    player.playerName = "Loopback Sigrid";
    player.cards->addCard(GAMERULES::getUnit("UNIT1", 1, true));
    // The deck names its card by id, so the card has to be in the collection before its id can be
    // read from the front.
    player.cardDeck = {player.cards->unitCards.front()->GUID};
    settings.social = settings.highscores = true;
  }
  // A test's server is a local of the test body and is gone by the time this runs, so the folder
  // is removed after the server object that used it.
  ~LoopbackFixture() override { std::filesystem::remove_all(dir); }

  // The hooks capture the fixture and the queue keeps the address of its client, so a queue must
  // not outlive the test. Several queues may share the one client, as the last test does. The
  // penalty and drop hooks stay unset.
  std::unique_ptr<GameServerQueue> queue(const std::string& url, const std::string& key = kPassKey) {
    GameServerQueue::Hooks hooks;
    hooks.playerGUID = [this] { return player.playerGUID; };
    hooks.reply = [this](const std::string& kind, const FormFields& r) { replies.emplace_back(kind, r); };
    hooks.failure = [this](const std::string& kind) { failures.push_back(kind); };
    return std::make_unique<GameServerQueue>(&http, url, key, std::move(hooks));
  }
  // The request is built from the fixture's player and settings plus one owned base tile. The
  // extra fields are set afterwards, so they replace built ones of the same name.
  void send(GameServerQueue& q, const std::string& kind, RequestVars extra = {}) {
    RequestSource s;
    s.player = &player;
    s.settings = &settings;
    s.lastSeconds = 5000.0;
    s.tutorialCount = 3.0;
    auto base = std::make_shared<Tile>();
    base->BOARD_ID = 1;
    base->ID = 0;
    base->TYPE = "BASE";
    base->DIFFICULTY = 1;
    base->isOwned = true;
    s.tiles = {base};
    RequestVars v = request::build(kind, s);
    for (const auto& [name, value] : extra.fields()) v.set(name, value);
    q.sendSQL(std::move(v), kind);
  }
  // Runs the client until the queue is idle, as the game's loop would.
  bool settle(GameServerQueue& q, double seconds = 10) {
    // The deadline makes a queue that never becomes idle fail the caller's assertion instead of
    // hanging the test run.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (q.awaitingSQL() && std::chrono::steady_clock::now() < end) {
      http.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The answer comes from the queue and not from the clock, so a request that ends in the very
    // last round still counts as settled.
    return !q.awaitingSQL();
  }
  std::vector<std::string> replyKinds() const {
    std::vector<std::string> out;
    for (const auto& [kind, r] : replies) out.push_back(kind);
    return out;
  }
};

// All six requests are handed over at once and travel one at a time. The score is therefore stored
// before the highscores are asked for, and the replies can be read by index: 4 is the stored
// result, 5 the list.
TEST_F(LoopbackFixture, UploadsAndAMiningScoreReachTheServerAndItsHighscores) {
  ServerProcess server(dir / "server.db", kPassKey);
  ASSERT_GT(server.port(), 0);
  auto q = queue(handler(server.port()));
  send(*q, "UPDATE_USER");
  send(*q, "UPDATE_EMPIRE");
  send(*q, "UPDATE_CARDS");
  send(*q, "PRIVACY");
  RequestVars score;
  score.number("result", 1234);
  send(*q, "STORE_RESULT", score);
  send(*q, "GET_HIGHSCORES");
  ASSERT_TRUE(settle(*q));
  // The message is evaluated only when the check fails, so the front of an empty list is never
  // read.
  EXPECT_TRUE(failures.empty()) << failures.front();
  EXPECT_EQ(replyKinds(), (std::vector<std::string>{"UPDATE_USER", "UPDATE_EMPIRE", "UPDATE_CARDS", "PRIVACY",
                                                   "STORE_RESULT", "GET_HIGHSCORES"}));
  ASSERT_EQ(replies.size(), 6u);
  // The database is new, so the single score of 1234 takes rank 1 and comes back as the first row.
  EXPECT_EQ(formGet(replies[4].second, "rPos"), "1");
  const FormFields& top = replies[5].second;
  EXPECT_EQ(formGet(top, "all0"), "1234");
  EXPECT_EQ(formGet(top, "all0ID"), player.playerGUID);  // the asker's own row
  EXPECT_EQ(formGet(top, "all0n"), "Loopback Sigrid");
}

TEST_F(LoopbackFixture, ARefusalIsAFailureAndTheQueueGoesOn) {
  ServerProcess server(dir / "server.db", kPassKey);
  ASSERT_GT(server.port(), 0);
  auto wrong = queue(handler(server.port()), "Wrong1Key2Of3Length23!x");
  // Two requests are needed here: the failure of the second shows that the refusal of the first
  // freed the queue.
  send(*wrong, "UPDATE_EMPIRE");
  send(*wrong, "PRIVACY");
  ASSERT_TRUE(settle(*wrong));
  EXPECT_EQ(failures, (std::vector<std::string>{"UPDATE_EMPIRE", "PRIVACY"}));
  EXPECT_TRUE(replies.empty());
}

TEST_F(LoopbackFixture, AServerGoneOrSilentFailsEveryRequestAndHoldsNothing) {
  ServerProcess server(dir / "server.db", kPassKey);
  ASSERT_GT(server.port(), 0);
  auto q = queue(handler(server.port()));
  send(*q, "UPDATE_USER");
  // This success shows that the server could be reached, so the two failures after the kill come
  // from the kill alone.
  ASSERT_TRUE(settle(*q));
  ASSERT_EQ(replyKinds(), std::vector<std::string>{"UPDATE_USER"});
  server.kill();
  send(*q, "UPDATE_EMPIRE");
  send(*q, "GET_EVENTS");
  ASSERT_TRUE(settle(*q));
  EXPECT_EQ(failures, (std::vector<std::string>{"UPDATE_EMPIRE", "GET_EVENTS"}));

  // A server that takes the connection and never answers: the request times out.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which lets the system choose a free one. It is read back into the same
  // structure after binding and turned into host byte order for the address.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The system completes connections for a listening socket even though nothing accepts them, so
  // the client connects and then waits for an answer in vain.
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  auto silent = queue(handler(ntohs(address.sin_port)));
  silent->setTimeoutMs(300);
  // The two failures of the killed server are still in the list.
  failures.clear();
  const auto started = std::chrono::steady_clock::now();
  send(*silent, "UPDATE_EMPIRE");
  send(*silent, "GET_HIGHSCORES");
  ASSERT_TRUE(settle(*silent, 5));
  // Two time-outs of 300 ms, one after the other, take about 0.6 seconds, well inside this limit.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
  EXPECT_EQ(failures, (std::vector<std::string>{"UPDATE_EMPIRE", "GET_HIGHSCORES"}));
  ::close(listener);
}

}  // namespace
}  // namespace rf
