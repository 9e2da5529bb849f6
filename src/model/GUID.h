#pragma once
// Identifiers of cards and players: 32 upper-case hexadecimal digits grouped 8-4-4-4-12, cut
// from a SHA-1 digest of the time, the device text, a random number and a running counter.
#include <string>
#include <string_view>

namespace rf {

class GUID {
 public:
  static std::string create();
  // Whether a text has the identifier's form.
  static bool wellFormed(std::string_view id);
  // Whether two texts are the same identifier, whatever the case of their letters.
  static bool same(std::string_view a, std::string_view b);
  // The digest input of `create` for given parts (the counter is the caller's).
  static std::string input(double epochMs, std::string_view device, double random, unsigned counter);
  static std::string fromDigest(std::string_view hex40);
};

}  // namespace rf
