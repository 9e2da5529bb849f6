#pragma once
// A font backend that needs no font files: every glyph is a box, advances are a fixed share of
// the size (wider for 'W' and 'M', narrow for 'i', 'l' and spaces) so tests can compute layouts.
#include "engine/text/FontBackend.h"

namespace rf {

class FakeFontBackend final : public FontBackend {
 public:
  // Advance of an ordinary glyph as a share of the pixel size.
  static constexpr double kAdvance = 0.5;
  static constexpr double kWide = 0.8;
  static constexpr double kNarrow = 0.25;

  FontMetrics metrics(const FontKey& font) override;
  double advance(const FontKey& font, char32_t glyph) override;
  double kerning(const FontKey&, char32_t, char32_t) override { return 0; }
  GlyphBitmap rasterise(const FontKey& font, char32_t glyph, int outline) override;

  int rasterised = 0;  // how many glyphs were drawn, for tests of caching
};

}  // namespace rf
