#include "engine/store/Crc32.h"

#include <array>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define RF_CRC32_FOLDS 1
#endif

namespace rf {

namespace {
constexpr std::uint32_t kPolynomial = 0xEDB88320u;
constexpr int kSlices = 8;

using Tables = std::array<std::array<std::uint32_t, 256>, kSlices>;

// Table k gives the CRC of a byte followed by k zero bytes, so eight bytes are folded in
// with eight look-ups instead of eight rounds: a late game's save is megabytes long.
constexpr Tables makeTables() {
  Tables t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? kPolynomial ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  for (std::size_t k = 1; k < kSlices; ++k) {
    for (std::size_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
  }
  return t;
}

constexpr Tables kTables = makeTables();

std::uint32_t littleEndian32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Takes the running register `c` (not inverted) through the bytes.
std::uint32_t sliced(const std::uint8_t* p, std::size_t n, std::uint32_t c) {
  for (; n >= kSlices; n -= kSlices, p += kSlices) {
    const std::uint32_t lo = c ^ littleEndian32(p);
    const std::uint32_t hi = littleEndian32(p + 4);
    c = kTables[7][lo & 0xFFu] ^ kTables[6][(lo >> 8) & 0xFFu] ^ kTables[5][(lo >> 16) & 0xFFu] ^
        kTables[4][lo >> 24] ^ kTables[3][hi & 0xFFu] ^ kTables[2][(hi >> 8) & 0xFFu] ^
        kTables[1][(hi >> 16) & 0xFFu] ^ kTables[0][hi >> 24];
  }
  for (; n > 0; --n, ++p) c = kTables[0][(c ^ *p) & 0xFFu] ^ (c >> 8);
  return c;
}

#ifdef RF_CRC32_FOLDS
// With the processor's carry-less multiply, sixteen bytes at a time are multiplied forward by
// the right power of x modulo the polynomial and added in, in four lanes of 16 bytes, so that a
// save of megabytes takes a fraction of a millisecond. The constants are those powers (bit
// reflected, as the checksum is), then a Barrett reduction takes the last 64 bits to 32.
constexpr std::size_t kFoldLanes = 64;  // bytes folded at once; also the least worth folding
constexpr long long kFour128Low = 0x154442bd4, kFour128High = 0x1c6e41596;  // 64 bytes forward
constexpr long long kOne128Low = 0x1751997d0, kOne128High = 0x0ccaa009e;    // 16 bytes forward
constexpr long long kSixtyFour = 0x163cd6124;                               // the last 64 bits to 32
constexpr long long kPolynomialFull = 0x1db710641, kBarrett = 0x1f7011641;  // P and its reciprocal

__attribute__((target("pclmul"))) inline __m128i load(const std::uint8_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

__attribute__((target("pclmul"))) inline __m128i fold(__m128i x, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

// `n` is a multiple of 16 and at least kFoldLanes.
__attribute__((target("pclmul"))) std::uint32_t folded(const std::uint8_t* p, std::size_t n,
                                                       std::uint32_t c) {
  const __m128i four = _mm_set_epi64x(kFour128High, kFour128Low);
  const __m128i one = _mm_set_epi64x(kOne128High, kOne128Low);
  const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);
  __m128i x0 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(c)));
  __m128i x1 = load(p + 16), x2 = load(p + 32), x3 = load(p + 48);
  for (p += kFoldLanes, n -= kFoldLanes; n >= kFoldLanes; p += kFoldLanes, n -= kFoldLanes) {
    x0 = _mm_xor_si128(fold(x0, four), load(p));
    x1 = _mm_xor_si128(fold(x1, four), load(p + 16));
    x2 = _mm_xor_si128(fold(x2, four), load(p + 32));
    x3 = _mm_xor_si128(fold(x3, four), load(p + 48));
  }
  x0 = _mm_xor_si128(fold(x0, one), x1);
  x0 = _mm_xor_si128(fold(x0, one), x2);
  x0 = _mm_xor_si128(fold(x0, one), x3);
  for (; n >= 16; p += 16, n -= 16) x0 = _mm_xor_si128(fold(x0, one), load(p));
  // 128 bits to 64, then to 32 plus the quotient's room, then the Barrett reduction.
  x0 = _mm_xor_si128(_mm_srli_si128(x0, 8), _mm_clmulepi64_si128(x0, one, 0x10));
  x0 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x0, low32), _mm_set_epi64x(0, kSixtyFour), 0x00),
                     _mm_srli_si128(x0, 4));
  const __m128i reduce = _mm_set_epi64x(kBarrett, kPolynomialFull);
  __m128i q = _mm_clmulepi64_si128(_mm_and_si128(x0, low32), reduce, 0x10);
  q = _mm_clmulepi64_si128(_mm_and_si128(q, low32), reduce, 0x00);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(_mm_xor_si128(x0, q), 4)));
}

bool canFold() {
  static const bool can = __builtin_cpu_supports("pclmul");
  return can;
}
#endif
}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
#ifdef RF_CRC32_FOLDS
  if (n >= kFoldLanes && canFold()) {
    const std::size_t whole = n & ~std::size_t{15};
    c = folded(p, whole, c);
    p += whole;
    n -= whole;
  }
#endif
  return sliced(p, n, c) ^ 0xFFFFFFFFu;
}

std::uint32_t crc32ByTables(std::span<const std::uint8_t> bytes) {
  return sliced(bytes.data(), bytes.size(), 0xFFFFFFFFu) ^ 0xFFFFFFFFu;
}

}  // namespace rf
