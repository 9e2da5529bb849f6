/*
 * Checks the server's small building blocks on their own, without running a server: calendar
 * weeks, text and number forms, hashing, ids, the rank index and the database's schema number.
 * Apart from the schema test, they touch no file and share no state. That one makes a real
 * database, changes it through a plain SQLite connection and opens it again, so its steps depend
 * on their order.
 */
#include <gtest/gtest.h>

#include "server/Calendar.h"
#include "server/Guid.h"
#include "server/Input.h"
#include "server/RankIndex.h"
#include "server/Sha256.h"

namespace rf::server {
namespace {

TEST(Calendar, IsoWeeksBelongToTheYearOfTheirThursday) {
  struct Case {
    int y, m, d;
    int isoYear, isoWeek;
  };
  const Case cases[] = {
      {2026, 1, 5, 2026, 2},   {2026, 1, 1, 2026, 1},  {2025, 12, 29, 2026, 1}, {2021, 1, 3, 2020, 53},
      {2020, 12, 31, 2020, 53}, {2024, 12, 30, 2025, 1}, {2027, 1, 1, 2026, 53},  {1970, 1, 1, 1970, 1},
  };
  for (const auto& c : cases) {
    // Day numbers from the epoch: walk from a known day.
    std::int64_t day = utcDayNumber(0);
    // The walk ends on a match alone: a case dated before 1970, or a date that does not exist,
    // would keep it running.
    while (true) {
      const UtcDate d = utcDateOfDay(day);
      if (d.year == c.y && d.month == c.m && d.day == c.d) break;
      ++day;
    }
    const UtcDate d = utcDateOfDay(day);
    EXPECT_EQ(d.isoYear, c.isoYear) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(d.isoWeek, c.isoWeek) << c.y << "-" << c.m << "-" << c.d;
    // The week's first day must lie in the same week and at most six days back. For Sunday
    // 2021-01-03 that is Monday 2020-12-28, still week 53.
    EXPECT_EQ(utcDateOfDay(isoWeekStart(day)).isoWeek, c.isoWeek);
    EXPECT_LE(day - isoWeekStart(day), 6);
  }
  EXPECT_EQ(utcDayNumber(-1), -1);  // the instant before the epoch is the day before
}

TEST(Pieces, Utf8AndNumbers) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"Björn", true},        {"\xE2\x82\xAC", true},  {"\xF0\x9F\x90\xBA", true}, {"\xC3\x28", false},
      {"\xC0\xAF", false},    {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false}, {"\xE2\x82", false},
      {"\xFF", false},        {"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
  EXPECT_FALSE(isPlainText("a\nb"));
  EXPECT_EQ(formatNumber(12.5), "12.5");
  EXPECT_EQ(formatNumber(12), "12");
  EXPECT_EQ(formatNumber(-0.0), "0");
  EXPECT_EQ(formatNumber(0.1), "0.1");
}

TEST(Pieces, Sha256MatchesItsKnownValues) {
  EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes leave no room in a 64-byte block for the padding and the 8-byte length, so a
  // second block is needed.
  EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // A million bytes fill exactly 15625 blocks, which leaves the padding a block of its own.
  EXPECT_EQ(sha256Hex(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Pieces, FreshIdsHaveTheGameShapeAndDiffer) {
  const std::string a = randomGuid(), b = randomGuid();
  EXPECT_TRUE(isGuid(a)) << a;
  EXPECT_NE(a, b);
  // In turn: empty, one digit short, a dash missing at the full length of 36, a letter outside
  // hexadecimal, and lower case.
  for (const char* bad : {"", "AAAAAAAA-BBBB-CCCC-DDDD-00000000000", "AAAAAAAABBBB-CCCC-DDDD-0000000000000",
                          "AAAAAAAA-BBBB-CCCC-DDDD-00000000000G", "aaaaaaaa-bbbb-cccc-dddd-000000000000"})
    EXPECT_FALSE(isGuid(bad)) << bad;
}

TEST(Pieces, RankIndexRanksBestFirstAndTheEarlierOfEqualScores) {
  RankIndex r;
  r.load({{1, 500, 10}, {2, 500, 5}, {3, 900, 20}});
  EXPECT_EQ(r.rankOf(3), 1);
  EXPECT_EQ(r.rankOf(2), 2);
  EXPECT_EQ(r.rankOf(1), 3);
  // A score's rank is one more than the number of entries strictly above it, so 500 gets 2
  // although two entries already hold 500.
  EXPECT_EQ(r.rankOfScore(600), 2);
  EXPECT_EQ(r.rankOfScore(500), 2);
  r.set({1, 1000, 30});
  EXPECT_EQ(r.rankOf(1), 1);
  r.remove(3);
  EXPECT_EQ(r.rankOf(2), 2);
  EXPECT_FALSE(r.rankOf(3));
}

}  // namespace
}  // namespace rf::server

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <unistd.h>

#include "server/Storage.h"

namespace rf::server {
namespace {

TEST(StorageSchema, IsNumberedAndANewerOneIsRefused) {
  const auto path = std::filesystem::temp_directory_path() / ("runefell-schema-" + std::to_string(::getpid()) + ".db");
  // A file left by a broken-off run could already carry the raised number, and the first open
  // would then fail.
  std::filesystem::remove(path);
  { Storage first(path.string()); }
  {
    SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
    EXPECT_EQ(db.execAndGet("PRAGMA user_version").getInt(), Storage::kSchemaVersion);
    EXPECT_EQ(db.execAndGet("PRAGMA journal_mode").getString(), "wal");
    db.exec("PRAGMA user_version = " + std::to_string(Storage::kSchemaVersion + 1));
  }
  EXPECT_THROW(Storage again(path.string()), std::runtime_error);
  // Write-ahead logging can leave two side files next to the database; removing a name that does
  // not exist is no error.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
}

}  // namespace
}  // namespace rf::server
