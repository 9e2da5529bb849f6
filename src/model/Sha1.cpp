/*
 * Computes SHA-1 by padding a copy of the input to whole 64-byte blocks and folding them in order
 * into five running words, which are then printed as hexadecimal. The whole message is held in
 * memory.
 */
#include "model/Sha1.h"

#include <array>
#include <cstdint>

namespace rf {

namespace {

// n must lie between 1 and 31, since a shift by 32 is undefined.
std::uint32_t rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// The bytes are unsigned so that values from 0x80 up do not sign-extend when widened. Words are
// read high byte first, whatever the machine's byte order.
void block(std::array<std::uint32_t, 5>& h, const unsigned char* p) {
  std::uint32_t w[80];
  for (std::size_t i = 0; i < 16; ++i) {
    const unsigned char* b = p + 4 * i;
    w[i] = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
           std::uint32_t(b[3]);
  }
  for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
  for (int i = 0; i < 80; ++i) {
    std::uint32_t f, k;
    if (i < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999;
    } else if (i < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6;
    }
    std::uint32_t t = rotl(a, 5) + f + e + k + w[i];
    e = d;
    d = c;
    c = rotl(b, 30);
    b = a;
    a = t;
  }
  h[0] += a;
  h[1] += b;
  h[2] += c;
  h[3] += d;
  h[4] += e;
}

}  // namespace

std::string sha1Hex(std::string_view bytes) {
  std::array<std::uint32_t, 5> h = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  std::string msg(bytes);
  const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
  // A 3-byte input gets 0x80, 52 zeros and 8 length bytes, 64 in all. A 56-byte input has no room
  // left for the length and grows to 128.
  msg.push_back(static_cast<char>(0x80));
  while (msg.size() % 64 != 56) msg.push_back('\0');
  for (int i = 7; i >= 0; --i) msg.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  for (std::size_t at = 0; at < msg.size(); at += 64) {
    block(h, reinterpret_cast<const unsigned char*>(msg.data() + at));
  }
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (auto word : h) {
    for (int i = 7; i >= 0; --i) out.push_back(digits[(word >> (4 * i)) & 0xF]);
  }
  return out;
}

}  // namespace rf
