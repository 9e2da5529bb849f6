#pragma once
// Places the glyphs of a text in lines: explicit line breaks (when multiline), word wrapping to
// a box width, letter spacing, kerning and alignment. Units are stage units.
#include <string>
#include <vector>

#include "engine/text/FontBackend.h"
#include "engine/text/TextFormat.h"

namespace rf {

struct LaidGlyph {
  char32_t cp;
  double x;  // pen position on its line, alignment included
  int line;
};

struct TextLine {
  double x = 0;      // left edge after alignment
  double width = 0;  // glyph advances and spacing, trailing spaces excluded
  std::size_t first = 0;
  std::size_t count = 0;  // glyphs on the line, including its trailing spaces
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;  // one per code point of the text except line breaks
  std::vector<TextLine> lines;
  std::vector<std::size_t> glyphOfChar;  // index in `glyphs` of each code point (breaks map to the next)
  double size = 0;                       // the size used
  double ascent = 0;
  double lineHeight = 0;  // leading included
  double width = 0;       // widest line
  double height = 0;      // all lines
};

// `boxWidth` aligns the lines and, with `wrap`, limits them; 0 or less means no box.
TextLayout layoutText(FontBackend& fonts, const std::u32string& text, const TextFormat& format, double size,
                      double boxWidth, bool wrap, bool multiline);

// The font the layout of `size` asks the backend for, at `scale` pixels per unit.
FontKey fontKeyFor(const TextFormat& format, double size, double scale = 1);

}  // namespace rf
