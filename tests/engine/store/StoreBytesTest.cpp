// The save file's bytes, pinned. Saves written by earlier builds must read the same, and the
// encoder may be made faster but never different: a small store with every kind of value and
// field, shared records, a cycle and a field written twice is compared byte for byte with the
// file that the first version of the encoder wrote for it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/store/StoreCodec.h"
#include "engine/store/StoreFixtures.h"

namespace rf {
namespace {

using testing::StoreCard;
using testing::StoreDeck;

// A record using every writer of the fields, a raw value, a null record and one name twice.
struct StoreMix : Record {
  std::string_view alias() const override { return "StoreMix"; }
  void describe(Fields& f) override {
    f.s32("signed", signedNumber);
    f.flag("flag", flag);
    f.text("twice", first);
    f.texts("texts", texts);
    f.reals("reals", reals);
    f.record("none", none);
    f.records("cards", cards);
    f.value("raw", raw);
    f.real("twice", second);  // keeps the first place, takes the last value
    f.u32("whole", whole);
  }
  std::int32_t signedNumber = -7;
  bool flag = true;
  std::string first = "first";
  std::vector<std::string> texts = {"", "two", "a text longer than fifteen bytes"};
  std::vector<double> reals = {0.5, std::nan(""), -0.0};
  std::shared_ptr<StoreCard> none;
  std::vector<std::shared_ptr<StoreCard>> cards;
  Value raw;
  double second = 1e300;
  std::uint32_t whole = 4000000000u;
};

// A record whose names change from one to the next: the same three, fewer, one twice, another.
struct StoreShifting : Record {
  std::string_view alias() const override { return "StoreShifting"; }
  void describe(Fields& f) override {
    static const char* const kNames[][4] = {{"a", "b", "c", nullptr},
                                            {"a", "b", nullptr, nullptr},
                                            {"a", "b", "c", "a"},
                                            {"a", "x", "c", nullptr}};
    std::uint32_t n = mode * 10;
    for (const char* name : kNames[mode]) {
      if (!name) break;
      ++n;
      f.u32(name, n);
    }
  }
  std::uint32_t mode = 0;
};

ValueMap shiftingStore() {
  ValueList list;
  for (std::uint32_t mode : {0u, 0u, 1u, 2u, 0u, 3u, 0u}) {
    auto r = std::make_shared<StoreShifting>();
    r->mode = mode;
    list.emplace_back(r);
  }
  return {{"shifting", Value(std::move(list))}};
}

ValueMap variedStore() {
  auto leader = std::make_shared<StoreCard>();
  leader->name = "Ragna";
  leader->power = std::nan("");
  auto other = std::make_shared<StoreCard>();
  other->name = "Þór åt 🎲";
  other->power = -0.0;
  other->link = leader;
  auto hidden = std::make_shared<StoreCard>();  // found only through a record's fields
  hidden->name = "Ulf";
  hidden->power = std::numeric_limits<double>::denorm_min();
  auto mix = std::make_shared<StoreMix>();
  mix->cards = {hidden, nullptr, other};
  mix->raw = Value(
      ValueMap{{"list", ValueList{Value(1), Value(), Value(false), Value(leader)}}, {"empty", ValueMap{}}});
  auto deck = std::make_shared<StoreDeck>();
  deck->count = 3;
  deck->leader = leader;
  deck->cards = {other, leader, nullptr};
  auto a = std::make_shared<StoreCard>(), b = std::make_shared<StoreCard>();
  a->name = std::string("a");
  b->name = std::string("b");
  a->link = b;
  b->link = a;
  return {
      {"deck", deck},
      {"mix", mix},
      {"leader", leader},
      {"cycle", a},
      {"absent", Value()},
      {"numbers", ValueList{Value(std::numeric_limits<double>::infinity()), Value(4294967296.5), Value(-1)}},
      {"nested", ValueMap{{"inner", ValueMap{{"deep", ValueList{Value(ValueList{})}}}}, {"t", Value(true)}}},
      {"text", Value("")},
  };
}

std::string hexOf(const std::vector<std::uint8_t>& bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string out(bytes.size() * 2, ' ');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return out;
}

// Written by the first version of the encoder, 32 bytes a line.
constexpr const char* kGolden =
    "52465356010000005c03000000000000d42403c7070000000900000053746f72"
    "654465636b0800000053746f72654d69780900000053746f7265436172640900"
    "000053746f7265436172640900000053746f7265436172640900000053746f72"
    "65436172640900000053746f726543617264060300000005000000636f756e74"
    "010000000000000840060000006c656164657207020000000500000063617264"
    "73050300000007040000000702000000000609000000060000007369676e6564"
    "010000000000001cc004000000666c616703050000007477696365019c750088"
    "3ce4377e05000000746578747305030000000400000000040300000074776f04"
    "20000000612074657874206c6f6e676572207468616e206669667465656e2062"
    "79746573050000007265616c73050300000001000000000000e03f0100000000"
    "0000f87f010000000000000080040000006e6f6e650005000000636172647305"
    "030000000705000000000704000000030000007261770602000000040000006c"
    "697374050400000001000000000000f03f0002070200000005000000656d7074"
    "7906000000000500000077686f6c65010000000065cded410603000000040000"
    "006e616d6504050000005261676e6105000000706f77657201000000000000f8"
    "7f040000006c696e6b000603000000040000006e616d65040100000061050000"
    "00706f776572010000000000000000040000006c696e6b070600000006030000"
    "00040000006e616d65040e000000c39ec3b37220c3a57420f09f8eb205000000"
    "706f776572010000000000000080040000006c696e6b07020000000603000000"
    "040000006e616d650403000000556c6605000000706f77657201010000000000"
    "0000040000006c696e6b000603000000040000006e616d650401000000620500"
    "0000706f776572010000000000000000040000006c696e6b0703000000060800"
    "0000040000006465636b0700000000030000006d69780701000000060000006c"
    "65616465720702000000050000006379636c6507030000000600000061627365"
    "6e7400070000006e756d62657273050300000001000000000000f07f01000008"
    "000000f04101000000000000f0bf060000006e65737465640602000000050000"
    "00696e6e65720601000000040000006465657005010000000500000000010000"
    "00740304000000746578740400000000";

TEST(StoreBytes, AVariedStoreIsWrittenExactlyAsBefore) {
  testing::registerStoreRecords();
  RecordRegistry::instance().add<StoreMix>("StoreMix");
  ValueMap store = variedStore();
  EncodedStore e = encodeStore(store);
  ASSERT_EQ(e.error, "");
  const std::string got = hexOf(e.bytes), want = kGolden;
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  EXPECT_EQ(got, want) << "the bytes differ from byte " << at / 2 << " on";

  // The file reads back; the cycles on both sides are broken so that nothing leaks.
  DecodedStore back = decodeStore(e.bytes);
  EXPECT_TRUE(back.ok()) << back.error;
  for (const ValueMap* values : {&store, &back.values}) {
    if (auto a = Value(*values).get("cycle").as<StoreCard>()) a->link.reset();
  }
}

// Written by the first version of the encoder for the shifting records.
constexpr const char* kShiftingGolden =
    "5246535601000000ef01000000000000112ca7e4070000000d00000053746f72"
    "655368696674696e670d00000053746f72655368696674696e670d0000005374"
    "6f72655368696674696e670d00000053746f72655368696674696e670d000000"
    "53746f72655368696674696e670d00000053746f72655368696674696e670d00"
    "000053746f72655368696674696e670603000000010000006101000000000000"
    "f03f010000006201000000000000004001000000630100000000000008400603"
    "000000010000006101000000000000f03f010000006201000000000000004001"
    "0000006301000000000000084006020000000100000061010000000000002640"
    "0100000062010000000000002840060300000001000000610100000000000038"
    "4001000000620100000000000036400100000063010000000000003740060300"
    "0000010000006101000000000000f03f01000000620100000000000000400100"
    "00006301000000000000084006030000000100000061010000000000003f4001"
    "0000007801000000000000404001000000630100000000008040400603000000"
    "010000006101000000000000f03f010000006201000000000000004001000000"
    "630100000000000008400601000000080000007368696674696e670507000000"
    "0700000000070100000007020000000703000000070400000007050000000706"
    "000000";

TEST(StoreBytes, RecordsWhoseNamesChangeFromOneToTheNextAreWrittenExactlyAsBefore) {
  EncodedStore e = encodeStore(shiftingStore());
  ASSERT_EQ(e.error, "");
  EXPECT_EQ(hexOf(e.bytes), kShiftingGolden);
}

}  // namespace
}  // namespace rf
