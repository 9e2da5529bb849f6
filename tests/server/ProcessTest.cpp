#include <gtest/gtest.h>

// GCC 12 at -O3 warns falsely on joining a literal and a string (its bug 105329).
#pragma GCC diagnostic ignored "-Wrestrict"
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/FormEncoding.h"
#include "server/LoopbackClient.h"
#include "server/ServerFixture.h"
#include "server/ServerProcess.h"
#include "server/Storage.h"

namespace rf::server::testing {
namespace {

using test::ServerProcess;

// Writers that each rename their own player over and over and remember the last name answered.
struct RenameLoad {
  static constexpr int kWriters = 8;
  std::atomic<bool> run{true};
  std::array<std::atomic<long>, kWriters> acknowledged{};
  std::vector<std::thread> threads;

  explicit RenameLoad(std::uint16_t port) {
    for (auto& a : acknowledged) a = -1;
    for (int w = 0; w < kWriters; ++w) {
      threads.emplace_back([this, port, w] {
        LoopbackClient client(port);
        for (long n = 0; run; ++n) {
          const std::string body = formEncode({{"passKey", kPassKey}, {"version", "1"}, {"action", "UPDATE_USER"},
                                               {"uID", playerUid(w)}, {"uName", "n" + std::to_string(n)}});
          const HttpAnswer a = client.post(kHandlerPath, body);
          if (a.status != 200) return;
          acknowledged[w] = n;
        }
      });
    }
  }
  long total() const {
    long sum = 0;
    for (const auto& a : acknowledged) sum += a + 1;
    return sum;
  }
  // True once the writers together have `count` writes answered; false at the deadline.
  bool waitForAcknowledged(long count, std::chrono::milliseconds deadline) const {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (total() < count) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  ~RenameLoad() {
    run = false;
    join();
  }
  void join() {
    for (auto& t : threads)
      if (t.joinable()) t.join();
  }
};

constexpr long kAcknowledgedBeforeKill = 100;
constexpr std::chrono::milliseconds kLoadDeadline{30000};

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("runefell-process-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    db_ = (dir_ / "server.db").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The name each writer's player has in the database, as a number; -1 when it has none.
  long storedName(Storage& storage, int writer) {
    auto id = storage.playerByUid(playerUid(writer));
    if (!id) return -1;
    return std::stol(storage.summary(*id).name.substr(1));
  }

  std::filesystem::path dir_;
  std::string db_;
};

TEST_F(ProcessTest, AKillUnderLoadLosesNoAcknowledgedWrite) {
  ServerProcess server(db_, kPassKey);
  ASSERT_NE(server.port(), 0);
  RenameLoad load(server.port());
  // The kill lands once the load is well under way, however slowly a loaded machine lets it start.
  ASSERT_TRUE(load.waitForAcknowledged(kAcknowledgedBeforeKill, kLoadDeadline)) << "the server answered too few writes";
  server.signal(SIGKILL);
  server.wait();
  load.run = false;
  load.join();
  Storage storage(db_);
  for (int w = 0; w < RenameLoad::kWriters; ++w) {
    const long acked = load.acknowledged[w];
    const long stored = storedName(storage, w);
    // Stored is the last acknowledged write, or the one after it that was under way.
    EXPECT_GE(stored, acked) << "writer " << w;
    EXPECT_LE(stored, acked + 1) << "writer " << w;
  }
}

TEST_F(ProcessTest, TerminationAnswersEveryRequestUnderWay) {
  ServerProcess server(db_, kPassKey);
  ASSERT_NE(server.port(), 0);
  RenameLoad load(server.port());
  ASSERT_TRUE(load.waitForAcknowledged(kAcknowledgedBeforeKill, kLoadDeadline)) << "the server answered too few writes";
  server.signal(SIGTERM);
  const int status = server.wait();
  load.run = false;
  load.join();
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  Storage storage(db_);
  for (int w = 0; w < RenameLoad::kWriters; ++w)
    EXPECT_EQ(storedName(storage, w), load.acknowledged[w]) << "writer " << w << ": a stored write went unanswered";
}

TEST_F(ProcessTest, RunningOutOfConnectionsNeitherSpinsNorStops) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers' own checks open descriptors, and fail when there are none to be had.
  GTEST_SKIP() << "not with sanitizers: they need descriptors of their own";
#endif
  ServerProcess server(db_, kPassKey, 0, 64);
  ASSERT_NE(server.port(), 0);
  std::vector<std::unique_ptr<LoopbackClient>> crowd;
  for (int i = 0; i < 100; ++i) {
    crowd.push_back(std::make_unique<LoopbackClient>(server.port()));
    crowd.back()->connect();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double before = server.cpuSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_LT(server.cpuSeconds() - before, 0.5) << "the server spins while it cannot accept";
  crowd.clear();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  LoopbackClient client(server.port());
  const std::string body = formEncode({{"passKey", kPassKey}, {"version", "1"}, {"action", "GET_AWARDS"},
                                       {"uID", playerUid(1)}});
  EXPECT_EQ(client.post(kHandlerPath, body).status, 200);
  server.signal(SIGTERM);
  EXPECT_EQ(WEXITSTATUS(server.wait()), 0);
}

}  // namespace
}  // namespace rf::server::testing
