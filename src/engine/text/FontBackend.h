#pragma once
// What the engine needs of a font library: line metrics, advances and kerning for layout, and
// glyph coverage for drawing. Sizes are in pixels. The platform fills it from real font files;
// FakeFontBackend serves tests.
#include <cstdint>
#include <string>
#include <vector>

namespace rf {

struct FontKey {
  std::string family;
  int pixelSize = 12;
  bool bold = false;
  friend bool operator==(const FontKey&, const FontKey&) = default;
};

struct FontMetrics {
  double ascent = 0;      // above the baseline
  double descent = 0;     // below the baseline, positive
  double lineHeight = 0;  // baseline to baseline
};

// Coverage of one glyph: `left` and `top` place the bitmap relative to the pen on the baseline
// (top is how far it reaches above the baseline).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;  // width * height, 0..255
};

class FontBackend {
 public:
  virtual ~FontBackend() = default;
  virtual FontMetrics metrics(const FontKey& font) = 0;
  virtual double advance(const FontKey& font, char32_t glyph) = 0;
  virtual double kerning(const FontKey& font, char32_t left, char32_t right) = 0;
  // The glyph's coverage; with outline > 0 the glyph grown by that many pixels all round.
  virtual GlyphBitmap rasterise(const FontKey& font, char32_t glyph, int outline) = 0;
};

}  // namespace rf
