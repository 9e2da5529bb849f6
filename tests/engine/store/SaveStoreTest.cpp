/*
 * Runs a save folder against real files in a scratch directory: states are flushed, files are then
 * damaged, removed or blocked by hand, and the store shows what survives. A numeric marker in each
 * state tells which flush a file came from, read either through the store or straight from the
 * file with decodeStore. A folder that is open refuses a second opening, so tests that reopen end
 * the scope of the first one before they do.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <stdexcept>

#include "engine/store/SaveFolder.h"
#include "engine/store/StoreCodec.h"
#include "engine/store/StoreFixtures.h"

namespace rf {
namespace {

using testing::LogCatcher;
using testing::readBytes;
using testing::ScratchFolder;
using testing::StoreCard;
using testing::StoreDeck;
using testing::writeBytes;

constexpr const char* kName = "live";

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::registerStoreRecords(); }

  // Checks with EXPECT because ASSERT needs a function returning void; after a failed open the
  // caller therefore gets a null pointer along with the logged error.
  std::unique_ptr<SaveFolder> openFolder() {
    auto opened = SaveFolder::open(scratch_.path());
    EXPECT_TRUE(opened.folder) << opened.error;
    return std::move(opened.folder);
  }

  // Writes one state with a marker, the way a game writes its whole state before each flush.
  static bool flushState(SaveStore& s, double marker) {
    s.set("marker", marker);
    s.set("flag", "YES");
    return s.flush();
  }

  // Decodes the file itself, past any open store, so it shows what is on disk and not what is in
  // memory. The fallback of -1 matches none of the markers the tests write, so a missing marker
  // cannot pass for a good one.
  static double markerIn(const std::filesystem::path& file) {
    DecodedStore d = decodeStore(readBytes(file));
    EXPECT_TRUE(d.ok()) << file << ": " << d.error;
    return Value(d.values).get("marker").real(-1);
  }

  // Sorted because directory_iterator gives the entries in no specified order.
  std::vector<std::filesystem::path> setAside() const {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(scratch_.path())) {
      if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // Made anew for each test with the fixture object and removed with it, after the folders held by
  // the test body have closed.
  ScratchFolder scratch_;
};

TEST_F(SaveStoreTest, RecordsAreLiveAndStaySharedAcrossAReopen) {
  auto card = std::make_shared<StoreCard>();
  auto deck = std::make_shared<StoreDeck>();
  deck->leader = card;
  deck->cards = {card};
  {
    auto folder = openFolder();
    SaveStore& s = folder->store(kName);
    s.set("deck", deck);
    s.set("leader", card);
    s.set("nan", std::nan(""));
    s.set("empty", "");
    s.set("gone", "x");
    s.set("gone", Value());            // storing absent removes the key
    card->name = "Changed after set";  // the store holds the object itself, not a copy
    deck->count = 9;
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(&folder->store(kName), &s);
  }
  auto folder = openFolder();
  SaveStore& s = folder->store(kName);
  auto deck2 = s.get("deck").as<StoreDeck>();
  auto card2 = s.get("leader").as<StoreCard>();
  ASSERT_TRUE(deck2 && card2);
  EXPECT_EQ(s.get("deck").record(), deck2);  // every read gives the same live object
  EXPECT_EQ(deck2->leader, card2);
  EXPECT_EQ(deck2->cards.at(0), card2);
  EXPECT_EQ(card2->name, "Changed after set");
  EXPECT_EQ(deck2->count, 9u);
  EXPECT_TRUE(std::isnan(s.get("nan").real()));
  EXPECT_TRUE(s.get("empty").isText());
  EXPECT_FALSE(s.has("gone"));
  EXPECT_TRUE(s.get("missing").absent());

  card2->power = 5;  // a change to a loaded record is written by the next flush
  ASSERT_TRUE(s.flush());
  // Decoding the file makes new objects, so the power of 5 must come from the disk and not from
  // the live card2. The first flush had written the default of 0.
  DecodedStore d = decodeStore(readBytes(s.currentFile()));
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(Value(d.values).get("leader").as<StoreCard>()->power, 5);
}

// With markers 1, 2 and 3, the second flush moves 1 to the previous file and the third moves 2
// there, so 1 is gone. The temporary file does not outlast a flush.
TEST_F(SaveStoreTest, AFlushKeepsThePreviousGoodCopy) {
  auto folder = openFolder();
  SaveStore& s = folder->store(kName);
  for (double m : {1.0, 2.0, 3.0}) ASSERT_TRUE(flushState(s, m));
  EXPECT_EQ(markerIn(s.currentFile()), 3);
  EXPECT_EQ(markerIn(s.previousFile()), 2);
  EXPECT_FALSE(std::filesystem::exists(s.tempFile()));
}

TEST_F(SaveStoreTest, DamagedFilesAreSetAsideAndThePreviousCopyLoads) {
  std::filesystem::path current, previous;
  {
    auto folder = openFolder();
    SaveStore& s = folder->store(kName);
    ASSERT_TRUE(flushState(s, 1));
    ASSERT_TRUE(flushState(s, 2));
    current = s.currentFile();
    previous = s.previousFile();
  }
  auto bytes = readBytes(current);
  // Flips one bit in the middle and keeps the file's size, so the damage cannot be noticed by the
  // length.
  bytes[bytes.size() / 2] ^= 0x40;
  writeBytes(current, bytes);

  LogCatcher log;
  auto folder = openFolder();
  SaveStore& s = folder->store(kName);
  // The damaged file held 2, so reading 1 shows that the previous copy was loaded.
  EXPECT_EQ(s.get("marker").real(), 1);
  EXPECT_TRUE(log.saw("damaged")) << log.all();
  EXPECT_TRUE(log.saw("loaded the previous copy")) << log.all();
  auto aside = setAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readBytes(aside[0]), bytes);  // kept byte for byte

  // It takes two flushes to see a new marker in the previous file: 3 becomes current first and is
  // moved to previous when 4 is written.
  for (double m : {3.0, 4.0}) ASSERT_TRUE(flushState(s, m));
  EXPECT_EQ(readBytes(aside[0]), bytes);  // and never written over
  EXPECT_EQ(markerIn(previous), 3);
}

TEST_F(SaveStoreTest, WhenBothCopiesAreDamagedBothAreSetAsideAndTheStoreStartsEmpty) {
  {
    auto folder = openFolder();
    SaveStore& s = folder->store(kName);
    writeBytes(s.currentFile(), {1, 2, 3});
    // A file that exists with no bytes counts as damaged, not as missing, which is why two files
    // are expected to be set aside.
    writeBytes(s.previousFile(), {});
  }
  LogCatcher log;
  auto folder = openFolder();
  SaveStore& s = folder->store(kName);
  EXPECT_TRUE(s.values().empty());
  EXPECT_TRUE(log.saw("no good copy")) << log.all();
  EXPECT_EQ(setAside().size(), 2u);
  ASSERT_TRUE(flushState(s, 7));
  // The new flush writes to the usual names and neither adds to the files set aside nor removes
  // them.
  EXPECT_EQ(setAside().size(), 2u);
}

TEST_F(SaveStoreTest, AMissingCurrentFileFallsBackToThePreviousCopy) {
  // What a kill between the two renames of a flush leaves behind.
  {
    auto folder = openFolder();
    SaveStore& s = folder->store(kName);
    ASSERT_TRUE(flushState(s, 1));
    ASSERT_TRUE(flushState(s, 2));
    std::filesystem::remove(s.currentFile());
  }
  LogCatcher log;
  auto folder = openFolder();
  EXPECT_EQ(folder->store(kName).get("marker").real(), 1);
  EXPECT_TRUE(log.saw("previous copy")) << log.all();
}

TEST_F(SaveStoreTest, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
  auto folder = openFolder();
  SaveStore& s = folder->store(kName);
  ASSERT_TRUE(flushState(s, 1));
  // Compared byte for byte after the failed flush, since a marker alone would not show a file that
  // was rewritten with the same state.
  const auto before = readBytes(s.currentFile());
  // A folder where the temporary file should go makes its creation fail, even for root.
  std::filesystem::create_directories(s.tempFile() / "blocker");

  LogCatcher log;
  EXPECT_FALSE(flushState(s, 2));
  EXPECT_TRUE(log.saw("not written")) << log.all();
  EXPECT_EQ(readBytes(s.currentFile()), before);
  EXPECT_EQ(s.get("marker").real(), 2);  // the game runs on with its state in memory

  // Needs remove_all because the blocking folder is not empty. The same store then flushes again
  // without being reopened, so a failed write does not leave it unusable.
  std::filesystem::remove_all(s.tempFile());
  EXPECT_TRUE(flushState(s, 3));
  EXPECT_EQ(markerIn(s.currentFile()), 3);
}

// The refusal holds even within one process, and comes as a null folder with a message rather than
// an exception. Destroying the first folder is enough to let the next opening succeed.
TEST_F(SaveStoreTest, ASecondCopyOnTheSameFolderIsRefusedWithAMessage) {
  auto first = openFolder();
  auto second = SaveFolder::open(scratch_.path());
  EXPECT_FALSE(second.folder);
  EXPECT_NE(second.error.find("Another copy of the game is already running"), std::string::npos)
      << second.error;
  first.reset();
  EXPECT_TRUE(SaveFolder::open(scratch_.path()).folder);
}

TEST_F(SaveStoreTest, StoreNamesMustBePlainFileNames) {
  auto folder = openFolder();
  for (const char* bad : {"", ".hidden", "../escape", "a/b", "tab\tname", "é"}) {
    EXPECT_THROW(folder->store(bad), std::invalid_argument) << bad;
  }
  // The letter itself is allowed, so this name can be refused only for its length of 65.
  EXPECT_THROW(folder->store(std::string(65, 'a')), std::invalid_argument);
  // A dot is accepted inside a name, as in the last of these, while a leading one is refused
  // above.
  for (const char* good : {"live", "test-store", "debug_2", "restored.v1"}) {
    EXPECT_NO_THROW(folder->store(good)) << good;
  }
  // Opening stores writes nothing; only the lock is there.
  auto entries = std::distance(std::filesystem::directory_iterator(scratch_.path()), {});
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace rf
