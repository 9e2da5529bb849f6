#pragma once
// How a text field draws its text.
#include <string>

#include "engine/display/Geometry.h"

namespace rf {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
  std::string font = "Cabin";
  double size = 18;  // stage units
  Rgb color = 0x000000;
  bool bold = false;
  TextAlign align = TextAlign::Left;
  double letterSpacing = 0;  // units added after each glyph
  double leading = 0;        // units added between lines
  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace rf
