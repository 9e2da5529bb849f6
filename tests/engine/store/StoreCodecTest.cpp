/*
 * Checks the byte format of a save from three sides: the checksum against a slow reference, values
 * and records through an encode and decode, and bytes that must be refused. Good stores go through
 * encodeStore and back. Bad ones are either hand-built payloads under a correct header, which
 * reach the parser, or a good file with bytes flipped, cut or added, which the outer checks must
 * catch. Decoding finds record classes by alias in a registry, so tests that read records back as
 * objects register them first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/Crc32.h"
#include "engine/store/StoreCodec.h"
#include "engine/store/StoreFixtures.h"

namespace rf {
namespace {

using testing::StoreCard;
using testing::StoreDeck;

// A failed encode is reported but does not stop the test here, so callers still check the decoded
// result with ok().
DecodedStore roundTrip(const ValueMap& values) {
  EncodedStore e = encodeStore(values);
  EXPECT_EQ(e.error, "");
  return decodeStore(e.bytes);
}

TEST(Crc32, MatchesTheStandardCheckValue) {
  const std::string check = "123456789";
  EXPECT_EQ(crc32({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
  // With no input the starting value of all ones meets the final inversion unchanged, which gives
  // 0.
  EXPECT_EQ(crc32({}), 0u);
  const std::string fox = "The quick brown fox jumps over the lazy dog";
  EXPECT_EQ(crc32({reinterpret_cast<const std::uint8_t*>(fox.data()), fox.size()}), 0x414FA339u);
}

// The checksum is taken sixteen bytes at a time by carry-less multiplication, else eight at a
// time by tables: both, at every length and start across the lengths where each takes over,
// and over a long run, against the sum taken one bit at a time.
TEST(Crc32, AgreesWithTheBitwiseSumAtEveryLengthAndStart) {
  std::vector<std::uint8_t> bytes(300);
  // The shifted term keeps the pattern from repeating every 256 bytes: byte 0 is 7, while byte 256
  // is 7 + 32 = 39.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 151 + 7 + (i >> 3));
  // The reference sum, kept simple enough to check by eye: all ones at the start, low bit first,
  // inverted at the end.
  auto bitwise = [](const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
      c ^= p[i];
      // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial
      // is mixed in only when a 1 is shifted out. For example c = 2 becomes 1, and c = 1 becomes
      // 0xEDB88320.
      for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
  };
  for (std::size_t start = 0; start < 16; ++start) {
    // The length runs from 0 to whatever is left after the start, so start 15 still reaches 285
    // bytes.
    for (std::size_t n = 0; start + n <= bytes.size(); ++n) {
      const std::span<const std::uint8_t> part(bytes.data() + start, n);
      const std::uint32_t want = bitwise(part.data(), n);
      ASSERT_EQ(crc32(part), want) << "start " << start << ", length " << n;
      ASSERT_EQ(crc32ByTables(part), want) << "start " << start << ", length " << n;
    }
  }
  std::vector<std::uint8_t> run(1 << 20);
  std::uint32_t x = 12345;
  // Takes the top byte of the generator's state because the low bits of such a generator repeat
  // after short periods. The unsigned arithmetic wraps by definition, so the run is the same on
  // every machine.
  for (auto& b : run) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 24);
  EXPECT_EQ(crc32(run), bitwise(run.data(), run.size()));
  EXPECT_EQ(crc32ByTables(run), crc32(run));
}

TEST(StoreCodec, ValuesSurviveWithNaNAndAbsentApartFromEmpty) {
  Value nested{ValueMap{}};
  // On a map value, setting absent keeps an entry, unlike SaveStore::set, which removes the key.
  // The count of 5 below depends on this.
  nested.set("absent", Value());
  nested.set("emptyText", "");
  nested.set("emptyList", ValueList{});
  nested.set("emptyMap", ValueMap{});
  nested.set("list", ValueList{Value(1), Value("two"), Value(), Value(true), Value(ValueList{Value(false)})});
  // The order matters, since two checks below pick entries by position: 1 is negZero and 7 is
  // nested. The number for "big" is 2^32 + 0.5, which neither a 32-bit integer nor a float can
  // hold.
  ValueMap in = {
      {"nan", Value(std::nan(""))},
      {"negZero", Value(-0.0)},
      {"inf", Value(-std::numeric_limits<double>::infinity())},
      {"tiny", Value(std::numeric_limits<double>::denorm_min())},
      {"big", Value(4294967296.5)},
      {"flag", Value(false)},
      {"text", Value("Þór åt 🎲 \n\"quoted\"")},
      {"nested", nested},
  };
  DecodedStore out = roundTrip(in);
  ASSERT_TRUE(out.ok()) << out.error;
  EXPECT_EQ(Value(out.values), Value(in));  // NaN equals NaN here; keys keep their order
  // As doubles, -0.0 and 0.0 compare equal, so the sign is looked at by itself.
  EXPECT_TRUE(std::signbit(out.values[1].second.real()));
  const Value& back = out.values[7].second;
  EXPECT_TRUE(back.get("absent").absent());
  EXPECT_EQ(back.map().size(), 5u);  // the absent entry is kept, not dropped
  EXPECT_TRUE(back.get("emptyText").isText());
  EXPECT_TRUE(back.get("emptyList").isList());
  EXPECT_TRUE(back.get("emptyMap").isMap());
}

TEST(StoreCodec, SharedRecordsComeBackAsOneObjectAndCyclesDoNotRecurse) {
  testing::registerStoreRecords();
  auto leader = std::make_shared<StoreCard>();
  leader->name = "Ragna";
  leader->power = std::nan("");
  auto other = std::make_shared<StoreCard>();
  other->name = "Ulf";
  other->link = leader;
  auto deck = std::make_shared<StoreDeck>();
  deck->count = 2;
  deck->leader = leader;
  deck->cards = {leader, other, nullptr};
  // A cycle must neither loop in writing nor reading.
  auto a = std::make_shared<StoreCard>(), b = std::make_shared<StoreCard>();
  a->link = b;
  b->link = a;
  // The leader is reached by four ways here: its own key, the deck's leader, the deck's cards and
  // the link of the other card. All must lead to one object after decoding.
  ValueMap in = {{"deck", deck}, {"leader", leader}, {"byList", ValueList{Value(other)}}, {"cycle", a}};
  DecodedStore out = roundTrip(in);
  // Two cards that own each other are never freed, so the cycle is cut once it is encoded, and
  // before an ASSERT can leave the test.
  a->link.reset();
  ASSERT_TRUE(out.ok()) << out.error;

  Value root(out.values);
  auto deck2 = root.get("deck").as<StoreDeck>();
  auto leader2 = root.get("leader").as<StoreCard>();
  auto other2 = root.get("byList").list().at(0).as<StoreCard>();
  ASSERT_TRUE(deck2 && leader2 && other2);
  EXPECT_NE(leader2, leader);  // made afresh, not the writer's object
  EXPECT_EQ(deck2->leader, leader2);
  ASSERT_EQ(deck2->cards.size(), 2u);  // the null entry reads as absent and is skipped
  EXPECT_EQ(deck2->cards[0], leader2);
  EXPECT_EQ(deck2->cards[1], other2);
  EXPECT_EQ(other2->link, leader2);
  EXPECT_EQ(leader2->name, "Ragna");
  EXPECT_TRUE(std::isnan(leader2->power));
  EXPECT_EQ(deck2->count, 2u);

  auto a2 = root.get("cycle").as<StoreCard>();
  ASSERT_TRUE(a2 && a2->link);
  EXPECT_EQ(a2->link->link, a2);
  // The decoded pair is a cycle of its own and must be cut as well.
  a2->link->link.reset();
}

TEST(StoreCodec, RecordsOfAnUnknownAliasReadAsAbsent) {
  testing::registerStoreRecords();
  auto card = std::make_shared<StoreCard>();
  EncodedStore e = encodeStore({{"card", card}, {"n", Value(3)}});
  // Passed explicitly because the shared registry knows StoreCard by now. An unknown alias is not
  // an error: its references read as absent, the other values load, and the alias is reported.
  RecordRegistry empty;
  DecodedStore out = decodeStore(e.bytes, empty);
  ASSERT_TRUE(out.ok()) << out.error;
  EXPECT_TRUE(Value(out.values).get("card").absent());
  EXPECT_EQ(Value(out.values).get("n").real(), 3);
  EXPECT_EQ(out.unknownAliases, std::vector<std::string>{"StoreCard"});
}

// A record holding one value, written as a field of its own.
struct StoreHolder : Record {
  std::string_view alias() const override { return "StoreHolder"; }
  void describe(Fields& f) override { f.value("held", held); }
  Value held;
};

TEST(StoreCodec, RefusesToWriteWhatItCouldNotReadBack) {
  Value deep;
  // The loop includes its bound, so it builds one list more than kStoreMaxDepth; a bound of 2
  // would give three lists.
  for (int i = 0; i <= kStoreMaxDepth; ++i) deep = Value(ValueList{deep});
  // Encoding works from the object's own alias and describe, so StoreHolder needs no registration.
  // This store reaches the depth check through a record's field, the other one through a plain
  // key.
  auto holder = std::make_shared<StoreHolder>();
  holder->held = deep;
  for (const ValueMap& store : {ValueMap{{"deep", deep}}, ValueMap{{"holder", holder}}}) {
    EncodedStore e = encodeStore(store);
    EXPECT_NE(e.error.find("nested"), std::string::npos) << e.error;
    EXPECT_TRUE(e.bytes.empty());
  }
}

// Payloads built by hand, wrapped with a good header, to reach the checks behind the checksum.
struct Payload {
  std::vector<std::uint8_t> b;
  Payload& u8(std::uint8_t x) {
    b.push_back(x);
    return *this;
  }
  // Low byte first, so 0x7FFFFFFF is written as FF FF FF 7F.
  Payload& u32(std::uint32_t x) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
    return *this;
  }
  // The byte count comes first and no terminator follows: "k" becomes 01 00 00 00 6B.
  Payload& text(const std::string& s) {
    u32(static_cast<std::uint32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
};
// Spelled out here and not taken from the codec, so these must be kept equal to the tags it
// writes.
enum : std::uint8_t { kAbsent = 0, kText = 4, kList = 5, kMap = 6, kRef = 7 };

// Writes an empty record table and a root map with one entry, up to and including its key. The
// caller must append exactly one value to make it complete. The chained calls return a reference,
// so std::move is needed to avoid a copy.
Payload mapWithKey() { return std::move(Payload().u32(0).u8(kMap).u32(1).text("k")); }

TEST(StoreCodec, CraftedPayloadsFailCleanly) {
  testing::registerStoreRecords();
  Payload deep = mapWithKey();
  // Each list announces one element, which is the next list. The absent value at the end completes
  // the payload, so only its depth is at fault.
  for (int i = 0; i < kStoreMaxDepth + 1; ++i) deep.u8(kList).u32(1);
  deep.u8(kAbsent);
  struct Case {
    const char* what;
    Payload p;
    const char* error;
  };
  // Each payload runs in the order of the format: the record count, the aliases, the fields of
  // each record, then the root. The bad rows aim at one check each; a reference to index 0, for
  // instance, is already past the end of an empty table.
  const Case cases[] = {
      {"the smallest good store", Payload().u32(0).u8(kMap).u32(0), ""},
      {"nesting past the bound", deep, "nested"},
      {"a list longer than the file", mapWithKey().u8(kList).u32(0xFFFFFFFF), "list"},
      {"a text longer than the file", mapWithKey().u8(kText).u32(0x7FFFFFFF).u8('a'), "text"},
      {"a map longer than the file", Payload().u32(0).u8(kMap).u32(0xFFFFFFFF), "map"},
      {"a reference past the table", mapWithKey().u8(kRef).u32(0), "reference"},
      {"an unknown tag", mapWithKey().u8(9), "damaged"},
      {"bytes after the store", Payload().u32(0).u8(kMap).u32(0).u8(0), "follow"},
      {"a root that is not a map", Payload().u32(0).u8(kList).u32(0), "not a map"},
      {"record fields that are not a map", Payload().u32(1).text("StoreCard").u8(kText).text("x"),
       "not a map"},
      {"a record table longer than the file", Payload().u32(0xFFFFFFFF), "record table"},
      {"an alias past its bound", Payload().u32(1).text(std::string(kStoreMaxAliasBytes + 1, 'a')), "alias"},
      {"an empty alias", Payload().u32(1).text("").u8(kMap).u32(0).u8(kMap).u32(0), "alias"},
      {"nothing at all", Payload(), "record table"},
  };
  for (const auto& c : cases) {
    DecodedStore out = decodeStore(wrapStorePayload(c.p.b));
    EXPECT_NE(out.error.find(c.error), std::string::npos) << c.what << ": " << out.error;
    if (*c.error) {
      // Values read before the error was met are not handed out.
      EXPECT_TRUE(out.values.empty()) << c.what;
    }
  }
}

TEST(StoreCodec, DamagedHeadersAndEveryTruncationFail) {
  testing::registerStoreRecords();
  auto card = std::make_shared<StoreCard>();
  card->name = "Sigrid";
  const auto good = encodeStore({{"a", card}, {"b", ValueList{Value(1), Value("x")}}}).bytes;
  // Without this, the failures below could have some cause other than the damage.
  ASSERT_TRUE(decodeStore(good).ok());

  for (std::size_t n = 0; n < good.size(); ++n) {
    auto cut = good;
    cut.resize(n);
    EXPECT_FALSE(decodeStore(cut).ok()) << "cut to " << n << " bytes";
  }
  struct Case {
    const char* what;
    std::size_t at;
    std::uint8_t xorWith;
    const char* error;
  };
  // Each row flips bits at one offset, and a nonzero mask is sure to change the byte. The length
  // row names no message, as the empty text is found in any; there only the refusal counts.
  const Case cases[] = {
      {"magic", 0, 0x20, "not a save file"},
      {"version", 4, 0x02, "version"},
      {"length", 8, 0x01, ""},
      {"checksum", 16, 0x80, "checksum"},
      {"payload", kStoreHeaderBytes + 3, 0x01, "checksum"},
      {"last byte", good.size() - 1, 0x10, "checksum"},
  };
  for (const auto& c : cases) {
    auto bad = good;
    bad[c.at] ^= c.xorWith;
    DecodedStore out = decodeStore(bad);
    EXPECT_FALSE(out.ok()) << c.what;
    EXPECT_NE(out.error.find(c.error), std::string::npos) << c.what << ": " << out.error;
  }
  // The header still gives the old length, so even one extra byte must be refused.
  auto longer = good;
  longer.push_back(0);
  EXPECT_FALSE(decodeStore(longer).ok());
}

}  // namespace
}  // namespace rf
