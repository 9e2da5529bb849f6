#pragma once
// Rasterised glyphs packed into atlas images, each glyph drawn once per font, size and outline.
// Atlas pixels are white with the glyph's coverage as alpha (premultiplied), so a colour
// multiply gives the text colour.
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/display/Image.h"
#include "engine/text/FontBackend.h"

namespace rf {

struct CachedGlyph {
  const Image* page = nullptr;  // nullptr for glyphs with no pixels (spaces)
  Rect src;                     // pixels of the page
  int left = 0;                 // from the pen, pixels
  int top = 0;                  // above the baseline, pixels
};

class GlyphCache {
 public:
  static constexpr int kPageSize = 1024;

  explicit GlyphCache(FontBackend& backend) : backend_(backend) {}
  const CachedGlyph& glyph(const FontKey& font, char32_t cp, int outline);
  FontBackend& backend() { return backend_; }

 private:
  using Key = std::tuple<std::string, int, bool, int, char32_t>;
  Rect place(int w, int h);

  FontBackend& backend_;
  std::map<Key, CachedGlyph> glyphs_;
  std::vector<std::shared_ptr<Image>> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

}  // namespace rf
