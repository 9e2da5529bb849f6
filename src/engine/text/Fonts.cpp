/*
 * Tracks the current instance through one pointer; each new instance saves its predecessor, which
 * its destructor restores.
 */
#include "engine/text/Fonts.h"

namespace rf {

namespace {
Fonts* currentFonts = nullptr;
}

Fonts::Fonts(FontBackend& backend) : backend_(backend), glyphs_(backend), previous_(currentFonts) {
  currentFonts = this;
}

Fonts::~Fonts() {
  if (currentFonts == this) currentFonts = previous_;
}

Fonts* Fonts::current() { return currentFonts; }

}  // namespace rf
