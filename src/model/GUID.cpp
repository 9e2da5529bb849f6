/*
 * Builds identifiers by joining changing parts into one text, hashing it and cutting the digest
 * into groups. Comparison ignores letter case, while the form check accepts upper case only.
 */
#include "model/GUID.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "model/ModelServices.h"
#include "model/NumberText.h"
#include "model/Sha1.h"

namespace rf {

namespace {
unsigned counter = 0;  // counts from 0 at every start

}  // namespace

std::string GUID::input(double epochMs, std::string_view device, double random, unsigned count) {
  // The order and number format of the parts decide the digest, so changing either gives other
  // identifiers for the same inputs.
  std::string in = numberText(epochMs);
  in += device;
  in += numberText(random * std::numeric_limits<double>::max());
  in += std::to_string(count);
  return in;
}

std::string GUID::fromDigest(std::string_view hex40) {
  std::string up;
  // Of the digest's 40 digits the last eight are dropped; the groups below need the full 32.
  for (char c : hex40.substr(0, 32))
    up.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return up.substr(0, 8) + "-" + up.substr(8, 4) + "-" + up.substr(12, 4) + "-" + up.substr(16, 4) + "-" +
         up.substr(20, 12);
}

bool GUID::same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

std::string GUID::create() {
  const double ms = static_cast<double>(ModelServices::clock().epochMs());
  const double r = ModelServices::ids().next();
  std::string in = input(ms, ModelServices::deviceText(), r, counter);
  // The count changes the text even when the time and the random number repeat.
  ++counter;
  // One byte per character: the low eight bits of its code, which a byte string already is.
  return fromDigest(sha1Hex(in));
}

bool GUID::wellFormed(std::string_view id) {
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    // The four dashes follow 8, 12, 16 and 20 digits, hence positions 8, 13, 18 and 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = id[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

}  // namespace rf
