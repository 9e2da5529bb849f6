/*
 * Checks that a text is an upper-case GUID and makes new random ones, both working from the same
 * dash positions and length.
 */
#include "server/Guid.h"

#include <array>
#include <random>

namespace rf::server {

namespace {
constexpr std::array<std::size_t, 4> kDashes = {8, 13, 18, 23};
constexpr std::size_t kGuidLength = 36;

bool isDash(std::size_t i) {
  for (auto d : kDashes)
    if (d == i) return true;
  return false;
}
}  // namespace

bool isGuid(std::string_view text) {
  if (text.size() != kGuidLength) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (isDash(i)) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
      // Lower-case digits are refused, so an id has only one accepted spelling.
      return false;
    }
  }
  return true;
}

std::string randomGuid() {
  static const char* hex = "0123456789ABCDEF";
  thread_local std::random_device device;
  std::string out;
  out.reserve(kGuidLength);
  unsigned bits = 0;
  int left = 0;
  for (std::size_t i = 0; i < kGuidLength; ++i) {
    if (isDash(i)) {
      out += '-';
      continue;
    }
    if (left == 0) {
      // One 32-bit draw gives eight digits of four bits, so an id takes four draws.
      bits = device();
      left = 8;
    }
    out += hex[bits & 15];
    bits >>= 4;
    --left;
  }
  return out;
}

}  // namespace rf::server
