#pragma once
// Reshapes shown texts: sentence case, title case, and (for text fields) letter spacing and
// colour. Static, with no state of its own.
#include <string>
#include <string_view>

namespace rf {

class FontManager {
 public:
  // First character upper case, all others lower; then the first "[x]", "[y]" and "[z]" are
  // put back to "[X]", "[Y]" and "[Z]" so that placeholders survive.
  static std::string toCaps(std::string_view text);
  // Each piece between single blanks gets its first character in upper case, and every piece
  // is followed by one blank, so the result always ends with a blank ("" gives " ").
  static std::string toFirstCaps(std::string_view text);
  // First character upper case, all others lower case, placeholders included.
  static std::string sentenceCase(std::string_view text);
};

}  // namespace rf
