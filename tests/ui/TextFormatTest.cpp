// Sentence case, title case and thousands separators, as the shown texts use them.
#include <gtest/gtest.h>

#include "ui/util/FontManager.h"
#include "ui/util/NumberManager.h"
#include "ui/util/TextCase.h"

namespace rf {
namespace {

// One input with the results expected from toCaps() and toFirstCaps().
struct CaseRow {
  const char* in;
  const char* caps;
  const char* firstCaps;
};

// toCaps() raises the first letter and lowers the rest, apart from the bracketed markers.
// toFirstCaps() raises the first letter of each piece, leaves the others alone and puts a blank
// after every piece, so its results end in one.
TEST(FontManager, CapsAndFirstCaps) {
  const CaseRow rows[] = {
      {"hello WORLD", "Hello world", "Hello WORLD "},
      {"[X] gold for [X] vikings", "[X] gold for [x] vikings", "[X] Gold For [X] Vikings "},
      {"take [y] and [Z]", "Take [Y] and [Z]", "Take [y] And [Z] "},
      {"a  b", "A  b", "A  B "},  // the empty piece between two blanks keeps its blank
      {"", "", " "},
      {"ödla ÅSKA", "Ödla åska", "Ödla ÅSKA "},
      {"þór", "Þór", "Þór "},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(FontManager::toCaps(r.in), r.caps) << r.in;
    EXPECT_EQ(FontManager::toFirstCaps(r.in), r.firstCaps) << r.in;
  }
}

TEST(TextCase, KeepsWhatItCannotMapAndBadBytes) {
  EXPECT_EQ(text::lower("ÆØÅ ÐÞ Ÿ Ł"), "æøå ðþ ÿ ł");
  EXPECT_EQ(text::upper("æøå ðþ ÿ ł ß"), "ÆØÅ ÐÞ Ÿ Ł ß");
  // The literal is split because b is a hex digit and would be read as part of the \xff escape.
  // Byte 0xff is not valid in UTF-8, and the final 0xc3 lacks its second byte.
  const std::string bad = "a\xff" "b\xc3";
  EXPECT_EQ(text::lower(bad), bad);
}

// The limit is compared with the value itself, so 9999.5 gets a separator and -50000 does not.
TEST(NumberManager, SeparatorsOnlyAbove9999) {
  const std::pair<double, const char*> rows[] = {
      {0, "0"},           {9999, "9999"},       {10000, "10,000"},     {1234567, "1,234,567"},
      {123456789, "123,456,789"}, {100000000, "100,000,000"}, {12345.5, "12,345.5"}, {9999.5, "9,999.5"},
      {-50000, "-50000"}, {0.1, "0.1"},
  };
  for (const auto& [v, text] : rows) EXPECT_EQ(NumberManager::applyDecimals(v), text) << v;
}

}  // namespace
}  // namespace rf
