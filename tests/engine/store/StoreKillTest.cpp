#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "engine/store/SaveFolder.h"
#include "engine/store/StoreFixtures.h"

namespace rf {
namespace {

using testing::StoreCard;
using testing::StoreDeck;

constexpr const char* kName = "live";
constexpr int kMinKills = 10;
constexpr int kMaxKills = 60;
constexpr auto kTimeBudget = std::chrono::seconds(4);  // more kills while time allows
constexpr int kMaxDelayMicros = 6000;
constexpr int kMaxFurtherFlushes = 3;

// Writes one whole state in which every key and field tells the same step number.
void writeStep(SaveStore& s, std::uint32_t step) {
  auto card = std::make_shared<StoreCard>();
  card->name = "card" + std::to_string(step);
  card->power = step;
  auto deck = std::make_shared<StoreDeck>();
  deck->count = step;
  deck->leader = card;
  deck->cards.assign(step % 40, card);
  ValueList texts;
  for (std::uint32_t i = 0; i < step % 300; ++i) texts.emplace_back("text" + std::to_string(step));
  s.set("step", step);
  s.set("deck", deck);
  s.set("leader", card);
  s.set("texts", std::move(texts));
  s.set("nan", std::nan(""));
}

// Checks that the store holds one whole state and returns its step (0 for a fresh store).
std::uint32_t checkWhole(const SaveStore& s) {
  if (s.values().empty()) return 0;
  auto step = toU32(s.get("step").real(-1));
  auto deck = s.get("deck").as<StoreDeck>();
  auto card = s.get("leader").as<StoreCard>();
  EXPECT_TRUE(deck && card);
  if (!deck || !card) return step;
  EXPECT_EQ(deck->count, step);
  EXPECT_EQ(deck->leader, card);
  EXPECT_EQ(card->name, "card" + std::to_string(step));
  EXPECT_EQ(card->power, step);
  EXPECT_EQ(deck->cards.size(), step % 40);
  for (const auto& c : deck->cards) EXPECT_EQ(c, card);
  EXPECT_EQ(s.get("texts").list().size(), step % 300);
  for (const auto& t : s.get("texts").list()) EXPECT_EQ(t.text(), "text" + std::to_string(step));
  EXPECT_TRUE(std::isnan(s.get("nan").real()));
  return step;
}

// The child carries on from what it finds and reports each step once its flush has returned.
[[noreturn]] void flushForever(const std::filesystem::path& dir, int report) {
  auto opened = SaveFolder::open(dir);
  if (!opened.folder) _exit(2);
  SaveStore& s = opened.folder->store(kName);
  for (auto step = toU32(s.get("step").real(0)) + 1;; ++step) {
    writeStep(s, step);
    if (!s.flush()) _exit(3);
    if (::write(report, &step, sizeof step) != sizeof step) _exit(4);
  }
}

TEST(SaveStoreKill, KillingAFlushingProcessLeavesOneWholeState) {
  testing::registerStoreRecords();
  testing::ScratchFolder scratch;
  std::mt19937 random(20260105);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicros);
  std::uniform_int_distribution<int> further(0, kMaxFurtherFlushes);
  std::uint32_t lastLoaded = 0;
  int kills = 0, midway = 0;
  auto start = std::chrono::steady_clock::now();

  // At least the minimum of kills however slow the machine, since each round waits on the child.
  while (kills < kMinKills || (kills < kMaxKills && std::chrono::steady_clock::now() - start < kTimeBudget)) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      flushForever(scratch.path(), pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Wait for the child's first flush of this round, so that the kill lands while it flushes
    // in its loop however slowly a loaded machine lets it start.
    std::uint32_t first = 0;
    ASSERT_EQ(::read(pipeFds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
        << "the child flushed nothing";
    // In some rounds also wait for further flushes, so that kills also come after a flush that
    // replaced a state written in the same run, whatever the child's pace.
    std::uint32_t done = first;
    for (int n = further(random); n > 0; --n) {
      ASSERT_EQ(::read(pipeFds[0], &done, sizeof done), static_cast<ssize_t>(sizeof done)) << "the child stopped flushing";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own with " << WEXITSTATUS(status);
    ++kills;

    std::uint32_t step = 0;
    while (::read(pipeFds[0], &step, sizeof step) == sizeof step) done = step;
    ::close(pipeFds[0]);

    auto opened = SaveFolder::open(scratch.path());
    ASSERT_TRUE(opened.folder) << opened.error;
    std::uint32_t loaded = checkWhole(opened.folder->store(kName));
    ASSERT_FALSE(::testing::Test::HasFailure()) << "after kill " << kills;
    // Every flush that returned is kept; at most the one under way when killed is also there.
    ASSERT_GE(loaded, done) << "after kill " << kills;
    ASSERT_LE(loaded, done + 1) << "after kill " << kills;
    if (loaded > first) ++midway;
    lastLoaded = loaded;
  }
  for (const auto& e : std::filesystem::directory_iterator(scratch.path())) {
    EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << e.path();
  }
  EXPECT_GE(kills, kMinKills);
  EXPECT_GT(midway, 0) << "some kills should come after further flushes";
  RecordProperty("kills", kills);
  RecordProperty("steps", static_cast<int>(lastLoaded));
}

}  // namespace
}  // namespace rf
