/*
 * Splits UTF-8 into code points, taking each character's length from its first byte, and joins
 * them again. A byte that begins no whole character passes through as one code point among the low
 * surrogates, which the encoder turns back into that single byte.
 */
#include "core/Utf8.h"

namespace rf {

namespace {
// Where a stray byte is kept: the low surrogates, which no whole character decodes to.
constexpr char32_t kStrayBase = 0xDC00;
// Bytes below 0x80 are characters by themselves, so stray bytes need only this upper part of the
// range.
constexpr char32_t kStrayFirst = 0xDC80;
constexpr char32_t kStrayLast = 0xDCFF;
}  // namespace

std::u32string utf8Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Leading bits 110 give 2, 1110 give 3 and 11110 give 4. Continuation bytes and those from
    // 0xF8 up give 0, which makes them stray.
    const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    bool ok = len > 0 && i + len <= s.size();
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    // Each step adds six bits: C3 A9 starts as 0x03, becomes 0xC0 and then 0xE9. Testing ok first
    // keeps a character cut off at the end from being read past the text.
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      ok = (cb & 0xC0) == 0x80;
      c = (c << 6) | (cb & 0x3F);
    }
    // Encoded surrogates are refused, as they could be taken for stray bytes when joining. Only
    // one byte is used up, so the next is tried as a first byte.
    if (!ok || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(kStrayBase + b);
      ++i;
      continue;
    }
    out.push_back(c);
    i += len;
  }
  return out;
}

std::string utf8Encode(std::u32string_view t) {
  std::string out;
  out.reserve(t.size());
  for (char32_t c : t) {
    // Must come before the general ranges, which would write three bytes here.
    if (c >= kStrayFirst && c <= kStrayLast) {
      out.push_back(static_cast<char>(c - kStrayBase));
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

}  // namespace rf
