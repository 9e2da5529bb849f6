/*
 * Answers text measurements and draws single glyphs through SDL_ttf faces. Each query goes through
 * font(), which resolves the family and weight to a file, clamps the size and keeps the face in
 * fonts_ until the destructor closes it. open() comes first, since it sets the folder the faces
 * load from and starts SDL_ttf. A face that cannot be opened gives an empty result instead of an
 * error.
 */
#include "platform/TtfFontBackend.h"

#include <algorithm>
#include <filesystem>

#include "core/Log.h"

namespace rf {

namespace {
struct Face {
  const char* family;
  bool bold;
  const char* file;
};
// Vollkorn is only ever drawn black; Cabin has a reading and a bold weight. Any other family
// reads as Cabin.
constexpr Face kFaces[] = {
    {"Vollkorn", false, "Vollkorn-Black.ttf"},
    {"Vollkorn", true, "Vollkorn-Black.ttf"},
    {"Cabin", false, "Cabin-Regular.otf"},
    {"Cabin", true, "Cabin-Bold.otf"},
};
constexpr int kMinPixels = 1;
constexpr int kMaxPixels = 512;
}  // namespace

std::string TtfFontBackend::fileFor(const std::string& family, bool bold) {
  for (const Face& f : kFaces) {
    if (family == f.family && bold == f.bold) return f.file;
  }
  return bold ? "Cabin-Bold.otf" : "Cabin-Regular.otf";
}

bool TtfFontBackend::open(const std::string& assetsFolder, std::string& error) {
  folder_ = assetsFolder + "/fonts";
  // All files are checked up front, so a missing one stops the start with its path instead of
  // surfacing at the first glyph drawn with it.
  for (const Face& f : kFaces) {
    if (!std::filesystem::exists(folder_ + "/" + f.file)) {
      error = "font missing: " + folder_ + "/" + f.file;
      return false;
    }
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("fonts cannot start: ") + TTF_GetError();
    return false;
  }
  return true;
}

TtfFontBackend::~TtfFontBackend() {
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TtfFontBackend::font(const FontKey& key, int outline) {
  std::string file = fileFor(key.family, key.bold);
  int size = std::clamp(key.pixelSize, kMinPixels, kMaxPixels);
  // The key holds the resolved file and the clamped size, so requests that end in the same face
  // share it: sizes 600 and 900 both become 512.
  auto id = std::make_tuple(file, size, outline);
  auto it = fonts_.find(id);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((folder_ + "/" + file).c_str(), size);
  if (!f) {
    log::error("cannot open font " + file + ": " + TTF_GetError());
  } else {
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(f, 1);
    if (outline > 0) TTF_SetFontOutline(f, outline);
  }
  // A failed open is stored as null too, so it is neither retried nor logged again.
  fonts_.emplace(id, f);
  return f;
}

FontMetrics TtfFontBackend::metrics(const FontKey& key) {
  TTF_Font* f = font(key);
  if (!f) return {};
  // SDL_ttf gives the descent as a negative number; -6 is reported as 6.
  return {static_cast<double>(TTF_FontAscent(f)), static_cast<double>(-TTF_FontDescent(f)),
          static_cast<double>(TTF_FontLineSkip(f))};
}

double TtfFontBackend::advance(const FontKey& key, char32_t glyph) {
  TTF_Font* f = font(key);
  int minx, maxx, miny, maxy, adv = 0;
  if (!f || TTF_GlyphMetrics32(f, glyph, &minx, &maxx, &miny, &maxy, &adv) != 0) return 0;
  return adv;
}

double TtfFontBackend::kerning(const FontKey& key, char32_t left, char32_t right) {
  TTF_Font* f = font(key);
  return f ? TTF_GetFontKerningSizeGlyphs32(f, left, right) : 0;
}

GlyphBitmap TtfFontBackend::rasterise(const FontKey& key, char32_t glyph, int outline) {
  GlyphBitmap out;
  TTF_Font* f = font(key, std::max(0, outline));
  if (!f) return out;
  SDL_Surface* s = TTF_RenderGlyph32_Blended(f, glyph, SDL_Color{255, 255, 255, 255});
  if (!s) return out;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb) return out;
  // The surface spans the font's whole line height from the pen; keep only the inked box.
  int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
  // The pitch counts bytes and a pixel takes four, hence pitch / 4; ARGB8888 keeps alpha in the
  // top byte.
  auto alpha = [&](int x, int y) {
    auto* row = static_cast<const Uint32*>(argb->pixels) + static_cast<std::size_t>(y) * (argb->pitch / 4);
    return static_cast<std::uint8_t>(row[x] >> 24);
  };
  for (int y = 0; y < argb->h; ++y) {
    for (int x = 0; x < argb->w; ++x) {
      if (!alpha(x, y)) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  // Without an inked pixel, as for a space, x1 is still -1 and the bitmap stays empty.
  if (x1 >= x0) {
    // An outlined glyph is the plain one grown by `pad` all round: the pen and baseline of the
    // plain font, moved in by `pad`. (The outlined font's own ascent counts the outline twice.)
    TTF_Font* plain = font(key, 0);
    int minx = 0, maxx, miny, maxy, adv;
    TTF_GlyphMetrics32(plain, glyph, &minx, &maxx, &miny, &maxy, &adv);
    int pad = std::max(0, outline);
    // With minx -3 and pad 2 the pen is at column 5, so ink starting at column 0 gets left -5.
    int originX = -std::min(0, minx) + pad;  // where the pen lies in the surface
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    out.left = x0 - originX;
    // The height of the ink's top row above the baseline: ascent 20, pad 2 and y0 5 give 17.
    out.top = TTF_FontAscent(plain) + pad - y0;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x)
        out.coverage[static_cast<std::size_t>(y) * out.width + x] = alpha(x0 + x, y0 + y);
    }
  }
  SDL_FreeSurface(argb);
  return out;
}

}  // namespace rf
