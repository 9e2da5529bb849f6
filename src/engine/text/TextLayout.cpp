/*
 * Turns code points into positioned glyphs in two passes. The first splits the text into lines,
 * wrapping at spaces where it can; the second sets pen positions, measures the lines and shifts
 * them for alignment. Both measure through Measurer, so wrapping and placement agree on advances
 * and kerning. A final walk links characters to glyphs for the caret.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace rf {

// The backend takes whole pixel sizes, at least 1: size 18.5 at scale 1 asks for 19.
FontKey fontKeyFor(const TextFormat& format, double size, double scale) {
  return {format.font, std::max(1, static_cast<int>(std::lround(size * scale))), format.bold};
}

namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Scales backend pixels back to the exact size asked for: at size 18.5 with a 19-pixel font, unit
// is 18.5 / 19. Letter spacing is already in stage units and is added unscaled.
struct Measurer {
  FontBackend& fonts;
  FontKey key;
  double unit;  // stage units per backend pixel
  double spacing;
  double advance(char32_t c) const { return fonts.advance(key, c) * unit + spacing; }
  double kern(char32_t a, char32_t b) const { return fonts.kerning(key, a, b) * unit; }
};

}  // namespace

TextLayout layoutText(FontBackend& fonts, const std::u32string& text, const TextFormat& format, double size,
                      double boxWidth, bool wrap, bool multiline) {
  TextLayout out;
  out.size = size;
  const FontKey key = fontKeyFor(format, size);
  const Measurer m{fonts, key, size / key.pixelSize, format.letterSpacing};
  const FontMetrics metrics = fonts.metrics(key);
  out.ascent = metrics.ascent * m.unit;
  out.lineHeight = metrics.lineHeight * m.unit + format.leading;
  const bool limit = wrap && boxWidth > 0;

  // Pass 1: break into lines of code points.
  std::vector<std::u32string> lines(1);
  out.glyphOfChar.reserve(text.size());
  double pen = 0;
  std::size_t lastBreak = std::u32string::npos;  // index in the current line after a space
  for (char32_t c : text) {
    if (c == U'\r') continue;
    if (c == U'\n') {
      if (multiline) {
        lines.emplace_back();
        pen = 0;
        lastBreak = std::u32string::npos;
      }
      continue;
    }
    std::u32string& line = lines.back();
    const double adv = m.advance(c) + (line.empty() ? 0 : m.kern(line.back(), c));
    // Spaces never cause a wrap, so they may hang past the edge. The spacing after the last glyph
    // does not count, and a glyph wider than the box stays on an empty line instead of wrapping
    // again.
    if (limit && !isSpace(c) && pen + adv - format.letterSpacing > boxWidth && !line.empty()) {
      std::u32string carry;
      // With 10-unit glyphs and a box of 45, the d of "ab cd" would end at 50: the line is cut to
      // "ab " and "c" is carried, giving "cd". With no space on the line, the word breaks at this
      // glyph.
      if (lastBreak != std::u32string::npos && lastBreak < line.size()) {
        carry = line.substr(lastBreak);
        line.resize(lastBreak);
      }
      lines.push_back(carry);
      lastBreak = std::u32string::npos;
      pen = 0;
      // The carried part is measured afresh, as its first glyph no longer has kerning against the
      // space before it.
      for (std::size_t i = 0; i < carry.size(); ++i)
        pen += m.advance(carry[i]) + (i ? m.kern(carry[i - 1], carry[i]) : 0);
      lines.back().push_back(c);
      pen += m.advance(c) + (carry.empty() ? 0 : m.kern(carry.back(), c));
      continue;
    }
    line.push_back(c);
    pen += adv;
    if (isSpace(c)) lastBreak = line.size();
  }

  // Pass 2: place and align.
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const std::u32string& line = lines[li];
    TextLine tl;
    tl.first = out.glyphs.size();
    tl.count = line.size();
    double x = 0, visible = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i) x += m.kern(line[i - 1], line[i]);
      out.glyphs.push_back({line[i], x, static_cast<int>(li)});
      x += m.advance(line[i]);
      // Only a visible glyph moves the measured end, so trailing spaces do not shift centred or
      // right-aligned lines.
      if (!isSpace(line[i])) visible = x - format.letterSpacing;
    }
    tl.width = std::max(0.0, visible);
    out.width = std::max(out.width, tl.width);
    out.lines.push_back(tl);
  }
  const double alignWidth = boxWidth > 0 ? boxWidth : out.width;
  // Indexed by the value of TextAlign, so the order must match the enum. A 60-unit line centred in
  // 100 starts at 20.
  static constexpr double kShare[] = {0.0, 0.5, 1.0};  // Left, Center, Right
  for (TextLine& tl : out.lines) {
    tl.x = (alignWidth - tl.width) * kShare[static_cast<int>(format.align)];
    for (std::size_t i = tl.first; i < tl.first + tl.count; ++i) out.glyphs[i].x += tl.x;
  }
  out.height = out.lineHeight * static_cast<double>(out.lines.size());

  // Map each code point of the text to its glyph, for the caret.
  std::size_t g = 0;
  // Breaks have no glyph and take the index of the next one: "a\nb" gives 0, 1, 1. A break at the
  // end gives glyphs.size(), which callers must check.
  for (char32_t c : text) {
    out.glyphOfChar.push_back(g);
    if (c != U'\r' && (c != U'\n')) ++g;
  }
  return out;
}

}  // namespace rf
