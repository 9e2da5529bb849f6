/*
 * Derives line metrics, advances and solid glyph boxes from the pixel size alone. Drawing takes
 * its box width from the advance, so drawn and measured text agree.
 */
#include "engine/text/FakeFontBackend.h"

#include <cmath>

namespace rf {

FontMetrics FakeFontBackend::metrics(const FontKey& font) {
  const double s = font.pixelSize;
  return {s * 0.8, s * 0.2, s * 1.2};
}

double FakeFontBackend::advance(const FontKey& font, char32_t glyph) {
  const double s = font.pixelSize * (font.bold ? 1.1 : 1.0);
  switch (glyph) {
    case U'W':
    case U'M':
      return s * kWide;
    case U'i':
    case U'l':
    case U' ':
      return s * kNarrow;
    default:
      return s * kAdvance;
  }
}

GlyphBitmap FakeFontBackend::rasterise(const FontKey& font, char32_t glyph, int outline) {
  // Counted before the early return, so a space adds one too.
  ++rasterised;
  GlyphBitmap g;
  if (glyph == U' ') return g;
  // One pixel under the advance leaves a gap between neighbours: size 20, not bold, gives 'a' an
  // advance of 10 and a box 9 wide, 14 high.
  const int w = std::max(1, static_cast<int>(std::lround(advance(font, glyph))) - 1);
  const int h = std::max(1, static_cast<int>(std::lround(font.pixelSize * 0.7)));
  g.width = w + 2 * outline;
  g.height = h + 2 * outline;
  g.left = -outline;
  g.top = h + outline;
  g.coverage.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height), 255);
  return g;
}

}  // namespace rf
