#pragma once
// The engine's fonts through SDL_ttf, from the font files in the assets' fonts/ folder:
// Vollkorn Black for titles, Cabin for reading and Cabin Bold for figures.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/text/FontBackend.h"

namespace rf {

class TtfFontBackend final : public FontBackend {
 public:
  // Fails (false, with the reason) when a font file is missing.
  bool open(const std::string& assetsFolder, std::string& error);
  ~TtfFontBackend() override;

  FontMetrics metrics(const FontKey& font) override;
  double advance(const FontKey& font, char32_t glyph) override;
  double kerning(const FontKey& font, char32_t left, char32_t right) override;
  GlyphBitmap rasterise(const FontKey& font, char32_t glyph, int outline) override;

  // The file a family and weight are drawn with.
  static std::string fileFor(const std::string& family, bool bold);

 private:
  TTF_Font* font(const FontKey& key, int outline = 0);

  std::string folder_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
};

}  // namespace rf
