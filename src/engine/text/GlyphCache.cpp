/*
 * Rasterises a glyph on its first request, packs it into a shared page image and answers later
 * requests from the map. Packing fills shelves left to right, then downwards, on the last page
 * only.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>

namespace rf {

namespace {
constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding between glyphs
}

Rect GlyphCache::place(int w, int h) {
  if (pages_.empty() || shelfX_ + w + kPadding > kPageSize) {
    shelfX_ = 0;
    shelfY_ += shelfH_;
    shelfH_ = 0;
  }
  // Tested after the shelf change above, which may have moved shelfY_ too far down for this glyph.
  if (pages_.empty() || shelfY_ + h + kPadding > kPageSize) {
    pages_.push_back(Image::create(kPageSize, kPageSize));
    shelfX_ = shelfY_ = shelfH_ = 0;
  }
  const Rect r{static_cast<double>(shelfX_), static_cast<double>(shelfY_), static_cast<double>(w),
               static_cast<double>(h)};
  shelfX_ += w + kPadding;
  shelfH_ = std::max(shelfH_, h + kPadding);
  return r;
}

const CachedGlyph& GlyphCache::glyph(const FontKey& font, char32_t cp, int outline) {
  const Key key{font.family, font.pixelSize, font.bold, outline, cp};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  const GlyphBitmap g = backend_.rasterise(font, cp, outline);
  CachedGlyph out;
  out.left = g.left;
  out.top = g.top;
  // Strictly below kPageSize, since the padding must fit too. A glyph that fails, such as an empty
  // bitmap, is still cached, without a page, so it is not rasterised again.
  const bool drawable =
      g.width > 0 && g.height > 0 && g.width < kPageSize && g.height < kPageSize &&
      g.coverage.size() >= static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height);
  if (drawable) {
    out.src = place(g.width, g.height);
    Image& page = *pages_.back();
    out.page = &page;
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        const std::uint8_t c = g.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) +
                                          static_cast<std::size_t>(x)];
        // Equal channels make white premultiplied by coverage.
        page.setPixel(static_cast<int>(out.src.x) + x, static_cast<int>(out.src.y) + y, {c, c, c, c});
      }
    }
    page.markChanged();
  }
  return glyphs_.emplace(key, out).first->second;
}

}  // namespace rf
