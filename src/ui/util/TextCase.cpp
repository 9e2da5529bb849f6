/*
 * Maps case one code point to one code point by range arithmetic; the string versions decode, map
 * and encode again.
 */
#include "ui/util/TextCase.h"

#include "core/Utf8.h"

namespace rf::text {
namespace {

// Latin Extended-A pairs upper and lower case by parity, in three runs.
struct PairRun {
  char32_t first, last;
  // True when even code points are the capitals: 0x0100 pairs with 0x0101, but 0x0139 with 0x013A.
  bool upperEven;
};
constexpr PairRun kExtendedA[] = {{0x0100, 0x0137, true}, {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
                                  {0x0179, 0x017E, false}};

}  // namespace

char32_t toLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // 0xD7 is the multiplication sign, which sits among the capitals; 0xF7, the division sign, is
  // its counterpart in toUpper.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // The capital of 0xFF lies outside Latin-1, so the offset of 32 does not apply.
  if (c == 0x178) return 0xFF;
  for (const auto& run : kExtendedA) {
    if (c >= run.first && c <= run.last && ((c % 2 == 0) == run.upperEven)) return c + 1;
  }
  return c;
}

char32_t toUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  for (const auto& run : kExtendedA) {
    if (c > run.first && c <= run.last && ((c % 2 == 0) != run.upperEven)) return c - 1;
  }
  return c;
}

std::string lower(std::string_view utf8) {
  auto t = utf8Decode(utf8);
  for (auto& c : t) c = toLower(c);
  return utf8Encode(t);
}

std::string upper(std::string_view utf8) {
  auto t = utf8Decode(utf8);
  for (auto& c : t) c = toUpper(c);
  return utf8Encode(t);
}

}  // namespace rf::text
