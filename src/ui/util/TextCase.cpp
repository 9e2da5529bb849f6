#include "ui/util/TextCase.h"

namespace rf::text {
namespace {

// Latin Extended-A pairs upper and lower case by parity, in three runs.
struct PairRun {
  char32_t first, last;
  bool upperEven;
};
constexpr PairRun kExtendedA[] = {{0x0100, 0x0137, true}, {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
                                  {0x0179, 0x017E, false}};

}  // namespace

char32_t toLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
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

std::u32string decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    bool ok = len > 0 && i + len <= s.size();
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; ok && k < len; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      ok = (cb & 0xC0) == 0x80;
      c = (c << 6) | (cb & 0x3F);
    }
    if (!ok) {
      // Stray byte: kept in the private range so that encode() writes it back unchanged.
      out.push_back(0xDC00 + b);
      ++i;
      continue;
    }
    out.push_back(c);
    i += len;
  }
  return out;
}

std::string encode(std::u32string_view t) {
  std::string out;
  out.reserve(t.size());
  for (char32_t c : t) {
    if (c >= 0xDC80 && c <= 0xDCFF) {
      out.push_back(static_cast<char>(c - 0xDC00));
    } else if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::string lower(std::string_view utf8) {
  auto t = decode(utf8);
  for (auto& c : t) c = toLower(c);
  return encode(t);
}

std::string upper(std::string_view utf8) {
  auto t = decode(utf8);
  for (auto& c : t) c = toUpper(c);
  return encode(t);
}

}  // namespace rf::text
