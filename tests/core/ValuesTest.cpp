/*
 * Checks the conversions that values pass through: doubles to 32-bit integers, records to and from
 * maps, and form text to and from its escaped body. Sample lists its fields once in describe(),
 * and both fieldsOf() and setFields() work from that list, so a field left out there would be
 * neither saved nor read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/FormEncoding.h"
#include "core/Numbers.h"
#include "core/Record.h"

namespace rf {
namespace {

TEST(Numbers, ConversionsWrapAndDropTheFraction) {
  struct Case { double in; std::uint32_t u; std::int32_t s; };
  // Out-of-range values wrap modulo 2^32: -1 becomes 4294967295 and 4294967296 + 5 becomes 5,
  // while NaN and infinity give 0. The lowest signed value is written as -2147483647 - 1 because
  // 2147483648 does not fit an int literal.
  const Case cases[] = {
      {0.0, 0, 0},          {1.9, 1, 1},
      {-1.0, 4294967295u, -1}, {4294967296.0 + 5, 5, 5},
      {std::nan(""), 0, 0}, {INFINITY, 0, 0},
      {2147483648.0, 2147483648u, -2147483647 - 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toU32(c.in), c.u) << c.in;
    EXPECT_EQ(toS32(c.in), c.s) << c.in;
  }
  EXPECT_EQ(roundHalfUp(2.5), 3.0);
  // Halves go up, not away from zero: -2.5 gives -2, where std::round would give -3.
  EXPECT_EQ(roundHalfUp(-2.5), -2.0);
}

struct Sample : Record {
  std::string_view alias() const override { return "Sample"; }
  void describe(Fields& f) override {
    f.real("hp", hp);
    f.u32("id", id);
    f.text("name", name);
    f.texts("deck", deck);
    f.record("link", link);
  }
  // Starts as NaN, so the round trip covers NaN without setting it; NaN differs from itself, hence
  // the isnan check there.
  double hp = nan();
  std::uint32_t id = 0;
  std::string name;
  std::vector<std::string> deck;
  std::shared_ptr<Sample> link;
};

TEST(Records, FieldsRoundTripThroughAMapAndKeepNaN) {
  Sample a;
  a.id = 7;
  a.name = "Ragna";
  a.deck = {"A", "B"};
  a.link = std::make_shared<Sample>();
  Value v = fieldsOf(a);
  Sample b;
  setFields(b, v);
  EXPECT_TRUE(std::isnan(b.hp));
  EXPECT_EQ(b.id, 7u);
  EXPECT_EQ(b.name, "Ragna");
  EXPECT_EQ(b.deck, a.deck);
  EXPECT_EQ(b.link, a.link);  // the same shared record
}

// A record is read by name, whatever order the map holds its fields in: an older save may lack
// a field or hold one that is no longer read.
TEST(Records, FieldsAreFoundInAnyOrderAndMissingOnesReadAsAbsent) {
  Value v{ValueMap{{"link", Value()}, {"retired", Value(5)}, {"name", Value("Ulf")}, {"id", Value(9)},
                   {"hp", Value(2.5)}}};
  Sample b;
  // These are filled beforehand to show that reading overwrites them: "deck" is missing from the
  // map and "link" is present but absent in value, and both must end up cleared.
  b.deck = {"X"};
  b.link = std::make_shared<Sample>();
  setFields(b, v);
  EXPECT_EQ(b.hp, 2.5);
  EXPECT_EQ(b.id, 9u);
  EXPECT_EQ(b.name, "Ulf");
  EXPECT_TRUE(b.deck.empty());
  EXPECT_EQ(b.link, nullptr);
}

TEST(Records, AbsentIsApartFromEmpty) {
  Value m{ValueMap{}};
  m.set("empty", "");
  EXPECT_TRUE(m.get("missing").absent());
  EXPECT_TRUE(m.get("empty").isText());
  EXPECT_FALSE(m.get("empty") == m.get("missing"));
}

TEST(FormEncoding, RoundTripsAwkwardText) {
  // The samples hold the characters that form encoding itself uses: & and = as separators, % as
  // the escape and + for a space, besides letters outside ASCII.
  FormFields f{{"uName", "Åsa & Þór = 100%"}, {"empty", ""}, {"plus", "a+b"}};
  std::string body = formEncode(f);
  EXPECT_EQ(body.find(' '), std::string::npos);
  EXPECT_EQ(formDecode(body), f);
  // A % without two hex digits after it stays as plain text.
  EXPECT_EQ(formUnescape("100%"), "100%");
  EXPECT_EQ(formGet(formDecode("TYPE=OK&x=1"), "TYPE"), "OK");
}

}  // namespace
}  // namespace rf
