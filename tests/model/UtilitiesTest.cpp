/*
 * Covers the small helpers of the model: the SHA-1 digest, the identifiers cut from it, the list
 * tools, and the word filter with its lower-casing. Identifiers depend on the digest and on the
 * time and random source in force, so their tests use the model fixture, while the other helpers
 * are tested on plain values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/Clock.h"
#include "model/ArrayTool.h"
#include "model/BadWords.h"
#include "model/GUID.h"
#include "model/Sha1.h"
#include "model/UnitNames.h"

namespace rf {
namespace {

using test::ModelTest;

TEST(Sha1, KnownDigests) {
  EXPECT_EQ(sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // These 56 bytes leave no room in one 64-byte block for the padding and length, so a second
  // block is needed; the million letters below run through many blocks.
  EXPECT_EQ(sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  EXPECT_EQ(sha1Hex(std::string(1000000, 'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

class Identifiers : public ModelTest {};

TEST_F(Identifiers, AreTheFirst32DigitsOfTheDigestInUpperCaseGroups) {
  // The digest has 40 digits; the last eight, 9cd0d89d, are dropped.
  const std::string id = GUID::fromDigest("a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(id, "A9993E36-4706-816A-BA3E-25717850C26C");
  EXPECT_TRUE(GUID::wellFormed(id));
  EXPECT_FALSE(GUID::wellFormed("a9993e36-4706-816a-ba3e-25717850c26c"));
  // The time is written in whole milliseconds without a decimal point: 13 digits and the four
  // letters of the name make 17.
  EXPECT_EQ(GUID::input(1767607200000.0, "desk", 0.5, 3).substr(0, 17), "1767607200000desk");
}

TEST_F(Identifiers, MadeInTheSameMillisecondStillDiffer) {
  ScriptedRandom same({0.25});
  ModelServices::Scope scope(nullptr, nullptr, &same);  // same time, same random part
  std::set<std::string> ids;
  for (int i = 0; i < 100; ++i) {
    const std::string id = GUID::create();
    EXPECT_TRUE(GUID::wellFormed(id)) << id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 100u);  // the counter keeps them apart
}

TEST(ArrayTool, RemoveDuplicatesSortsByTextAndKeepsDifferentKinds) {
  ValueList letters = {Value("b"), Value("a"), Value("b")};
  ArrayTool::removeDuplicates(letters);
  EXPECT_EQ(letters, (ValueList{Value("a"), Value("b")}));
  // Sorting by text puts 10 before 9. The number 1 and the string "1" have the same text but
  // differ in kind, so both stay.
  ValueList mixed = {Value(1.0), Value("1"), Value(10.0), Value(9.0), Value(9.0)};
  ArrayTool::removeDuplicates(mixed);
  EXPECT_EQ(mixed, (ValueList{Value(1.0), Value("1"), Value(10.0), Value(9.0)}));
  std::vector<std::string> keys = {"tiles/b", "tiles/a", "tiles/b"};
  ArrayTool::removeDuplicates(keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"tiles/a", "tiles/b"}));
}

TEST(ArrayTool, RandomizeKeepsEveryEntryWhateverTheCoin) {
  // A source that returns the same value each time is the extreme case for a shuffle; entries may
  // move but must not be lost or doubled.
  for (double coin : {0.0, 0.9}) {
    ScriptedRandom fixed({coin});
    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(&ArrayTool::randomize(list, fixed), &list);
    std::multiset<int> after(list.begin(), list.end());
    EXPECT_EQ(after, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7}));
  }
  // The seed is fixed, so the check that the order changed gives the same result on each run.
  SeededRandom coin(3);
  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  ArrayTool::randomize(list, coin);
  EXPECT_NE(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> none;
  ArrayTool::randomize(none, coin);
  EXPECT_TRUE(none.empty());
}

TEST(BadWords, TheListHasItsForm) {
  const auto& list = BadWords::badwords();
  EXPECT_EQ(list.size(), 223u);
  int blanks = 0, capitals = 0;
  for (const auto& w : list) {
    // The comparison counts as 0 or 1. The totals must be adjusted whenever the list is edited.
    blanks += w.find(' ') != std::string::npos;
    capitals += BadWords::lowerCase(w) != w;
  }
  EXPECT_EQ(blanks, 7);
  EXPECT_EQ(capitals, 36);
}

TEST(BadWords, RefusesListedWordsAnywhereInAnyCase) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Blanks are not stripped from the text: the spelling with a blank between all its letters is
  // refused, yet the one with a single blank passes.
  const Case cases[] = {
      {"", true},      {"Ragnhild", true}, {"SHITHEAD", false}, {"xxbitchxx", false},     {"f u c k", false},
      {"fuck", false}, {"f uck", true},    {"RÖVHÅL", false},   {"Björn Järnsida", true},
  };
  for (const auto& c : cases) EXPECT_EQ(BadWords::isValid(c.text), c.valid) << c.text;
}

// Names the game hands out must pass its own filter, so a new filter entry that occurs inside a
// pool name fails here.
TEST(BadWords, EveryPoolNameCanBeTypedBack) {
  for (const char* g : {"M", "F"}) {
    for (const char* tribe : {"UNIT1", "UNIT2", "UNIT3"}) {
      for (const auto& name : UnitNames::pool(g, tribe)) EXPECT_TRUE(BadWords::isValid(name)) << name;
    }
  }
}

TEST(BadWords, LowerCaseCoversLettersBeyondAscii) {
  // These letters take more than one byte in UTF-8, so lowering byte by byte would miss them.
  EXPECT_EQ(BadWords::lowerCase("ÅÄÖ ÆØ Þ ĀŁ ΩЖ ABC"), "åäö æø þ āł ωж abc");
}

}  // namespace
}  // namespace rf
