#pragma once
// Reshapes shown texts: sentence case, title case, and (for text fields) letter spacing and
// colour. Static, with no state of its own.
#include <string>
#include <string_view>

#include "engine/display/Geometry.h"

namespace rf {

class DisplayObjectContainer;
class TextField;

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

  // Puts the field's text in sentence case (placeholders are not restored).
  static void toCapsTf(TextField& field);
  // Sets the letter spacing of the field's format; text written later keeps it.
  static void setSpacingTf(TextField& field, double spacing = 1);
  // Spacing 1 for every text field among the grandchildren of the clip.
  static void setSpacingTfChildren(DisplayObjectContainer& clip);
  // Colours the present text only: the next text written through the language table shows the
  // field's own colour again.
  static void setFontColor(TextField& field, Rgb color);
  // Gives the field back the colour it had before setFontColor.
  static void restoreDefaultFormat(TextField& field);
};

}  // namespace rf
