#pragma once
// The font backend and glyph cache that text fields use. One is current at a time (the
// engine's); text fields find it through current().
#include "engine/text/FontBackend.h"
#include "engine/text/GlyphCache.h"

namespace rf {

class Fonts {
 public:
  explicit Fonts(FontBackend& backend);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  static Fonts* current();
  FontBackend& backend() { return backend_; }
  GlyphCache& glyphs() { return glyphs_; }

 private:
  FontBackend& backend_;
  GlyphCache glyphs_;
  Fonts* previous_;
};

}  // namespace rf
