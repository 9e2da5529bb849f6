#include <gtest/gtest.h>

#include "core/Utf8.h"

namespace rf {
namespace {

TEST(Utf8, WholeCharactersDecodeAndEveryTextComesBackAsItWentIn) {
  EXPECT_EQ(utf8Decode("aå€𝄞"), (std::u32string{U'a', U'å', U'€', U'𝄞'}));
  const std::string texts[] = {
      "plain",         "\xC3\xA5",  // a whole character
      "\xC3",          "x\xE2\x82",  // cut short at the end
      "\x80\xBF",      "\xFF\xFE",   // bytes that start nothing
      "\xC3(",         "\xED\xB2\x80",  // a broken continuation, an encoded surrogate
  };
  for (const auto& t : texts) EXPECT_EQ(utf8Encode(utf8Decode(t)), t);
  // A stray byte is one code point of its own, so the characters around it stay whole.
  EXPECT_EQ(utf8Decode("a\xC3(b"), (std::u32string{U'a', 0xDCC3, U'(', U'b'}));
}

}  // namespace
}  // namespace rf
