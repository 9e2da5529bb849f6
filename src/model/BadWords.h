#pragma once
// The filter of offensive words for names the player types: a name is refused when it holds
// any listed word anywhere, letters compared without regard to case.
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class BadWords {
 public:
  static const std::vector<std::string>& badwords();
  static bool isValid(std::string_view text);
  // Lower case of UTF-8 text, letters beyond ASCII included (Latin, Greek, Cyrillic).
  static std::string lowerCase(std::string_view text);
};

}  // namespace rf
