/*
 * Draws a block of formatted text and, for input fields, edits it at a caret. Setters store a
 * value and mark the cached layout and quads stale through changed(); measuring waits until a size
 * is queried or the field is drawn. layout() then places glyphs in local units, buildQuads() turns
 * them into atlas quads for one pixel scale, and colours are applied as the quads are drawn. Typed
 * edits change chars_ first, then edited() brings text_, the blink and the change event in line.
 * Laying out needs a current Fonts; blinking needs a current Scheduler.
 */
#include "engine/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"
#include "engine/render/RenderBuilder.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "engine/time/Scheduler.h"

namespace rf {

namespace {
constexpr double kShrinkStep = 0.5;
constexpr double kScaleStep = 0.25;

// Throws when no Fonts is current. Measuring text comes through here, storing it does not.
FontBackend& backend() {
  Fonts* fonts = Fonts::current();
  if (!fonts) throw std::logic_error("text needs fonts: make an Engine (or Fonts) first");
  return fonts->backend();
}
}  // namespace

TextField::TextField() = default;

TextField::TextField(std::string_view text, TextFormat format) : format_(std::move(format)) { setText(text); }

void TextField::changed() {
  layoutStale_ = quadsStale_ = true;
  invalidate();
}

// Stores the text re-encoded from its code points, so malformed input reads back from text() as
// U+FFFD. Sends no change event and does not apply maxChars_.
void TextField::setText(std::string_view utf8) {
  if (utf8 == text_) return;
  chars_ = decodeUtf8(utf8);
  text_ = encodeUtf8(chars_);
  // A shorter text may end before the old caret, and caret_ must stay within 0..length() because
  // it indexes chars_.
  caret_ = std::min(caret_, length());
  changed();
}

void TextField::setFormat(const TextFormat& format) {
  if (format == format_) return;
  format_ = format;
  changed();
}

void TextField::setTextColor(Rgb color) {
  if (color == format_.color) return;
  format_.color = color;
  invalidate();  // the glyphs stay; only their colour changes
}

// Leaves auto-sizing for good: no setter here turns it back on.
void TextField::setSize(double w, double h) {
  width_ = std::max(0.0, w);
  height_ = std::max(0.0, h);
  autoSize_ = false;
  changed();
}

// The other dimension is frozen at its measured value, read before setSize() clears autoSize_.
void TextField::setWidth(double w) { setSize(w, autoSize_ ? textHeight() : height_); }
void TextField::setHeight(double h) { setSize(autoSize_ ? textWidth() : width_, h); }

void TextField::setWordWrap(bool v) { setFlag(wordWrap_, v); }
void TextField::setMultiline(bool v) { setFlag(multiline_, v); }
void TextField::setShrinkToFit(bool v) { setFlag(shrink_, v); }

void TextField::setType(TextFieldType t) {
  if (t == type_) return;
  type_ = t;
  changed();
}

void TextField::setFlag(bool& field, bool v) {
  if (field == v) return;
  field = v;
  changed();
}

void TextField::setOutline(Rgb color, double thickness) {
  outlineColor_ = color;
  // The outline colour is applied at draw time, so a new colour alone needs a redraw; a new
  // thickness needs other glyph images.
  if (thickness == outline_) return invalidate();
  outline_ = std::max(0.0, thickness);
  changed();
}

void TextField::setMaxChars(int n) {
  maxChars_ = std::max(0, n);
  // Cutting goes through setText(), which also pulls the caret back. A limit of 0 leaves the text
  // alone.
  if (maxChars_ > 0 && length() > maxChars_)
    setText(encodeUtf8(std::u32string_view(chars_).substr(0, static_cast<std::size_t>(maxChars_))));
}

// 0 tells layoutText() there is no box, so lines align within the widest one. An auto-sized field
// that wraps still uses width_ and grows in height only.
double TextField::boxWidth() const { return autoSize_ && !wordWrap_ ? 0 : width_; }

const TextLayout& TextField::layout() const {
  if (!layoutStale_) return layout_;
  FontBackend& fonts = backend();
  double size = format_.size;
  layout_ = layoutText(fonts, chars_, format_, size, boxWidth(), wordWrap_, multiline_);
  // An auto-sized box follows its text, so there is nothing to shrink into.
  if (shrink_ && !autoSize_) {
    // Height is ignored when the box has none or the text is a single line; only width can then
    // force a smaller size.
    auto fits = [&](const TextLayout& l) {
      return l.width <= width_ && (height_ <= 0 || l.height <= height_ || l.lines.size() <= 1);
    };
    // Lays out again at each half-unit step, as wrapping may change with size. From 18 it tries
    // 17.5, 17 and so on, at most 24 steps down to 6, and keeps the last layout even if that still
    // does not fit.
    while (!fits(layout_) && size - kShrinkStep >= kMinShrinkSize) {
      size -= kShrinkStep;
      layout_ = layoutText(fonts, chars_, format_, size, boxWidth(), wordWrap_, multiline_);
    }
  }
  layoutStale_ = false;
  return layout_;
}

double TextField::textWidth() const { return layout().width; }
double TextField::textHeight() const { return layout().height; }
int TextField::numLines() const { return static_cast<int>(layout().lines.size()); }
double TextField::shownSize() const { return layout().size; }

std::optional<Rect> TextField::contentBounds() const {
  if (autoSize_) {
    const TextLayout& l = layout();
    return Rect{0, 0, wordWrap_ ? width_ : l.width, l.height};
  }
  return Rect{0, 0, width_, height_};
}

// Glyphs are fetched at size times scale, in whole pixels, and their pixel measures are divided by
// scale to return to local units: a left offset of 3 pixels at scale 2 becomes 1.5 units.
void TextField::buildQuads(double scale) const {
  const TextLayout& l = layout();
  quads_.clear();
  GlyphCache& cache = Fonts::current()->glyphs();
  const FontKey key = fontKeyFor(format_, l.size, scale);
  // A visible outline is at least one pixel: 0.3 units at scale 1 rounds to 0 and is raised to 1.
  const int outlinePx = outline_ > 0 ? std::max(1, static_cast<int>(std::lround(outline_ * scale))) : 0;
  // Pass 0 collects the outlines and pass 1 the fills, so an outline never covers a neighbouring
  // letter's fill. Without an outline the loop starts at pass 1.
  for (int pass = outlinePx > 0 ? 0 : 1; pass < 2; ++pass) {
    const bool isOutline = pass == 0;
    for (const LaidGlyph& g : l.glyphs) {
      const CachedGlyph& cg = cache.glyph(key, g.cp, isOutline ? outlinePx : 0);
      if (!cg.page) continue;
      const double baseline = g.line * l.lineHeight + l.ascent;
      const Rect dst{g.x + cg.left / scale, baseline - cg.top / scale, cg.src.width / scale,
                     cg.src.height / scale};
      quads_.push_back({cg.page, dst, cg.src, isOutline});
    }
  }
  quadScale_ = scale;
  quadsStale_ = false;
}

// Places the caret after the character before it, using the layout's units. At index 0 it stands
// at the start of the first line.
Rect TextField::caretRect() const {
  const TextLayout& l = layout();
  double x = l.lines.empty() ? 0 : l.lines.front().x;
  int line = 0;
  if (caret_ > 0 && !l.glyphs.empty()) {
    const std::size_t before = l.glyphOfChar[static_cast<std::size_t>(caret_ - 1)];
    const bool afterBreak = chars_[static_cast<std::size_t>(caret_ - 1)] == U'\n' && multiline_;
    // glyphOfChar may point one past the last glyph when the text ends in a character that has no
    // glyph, so the index is checked before use.
    if (before < l.glyphs.size() && !afterBreak) {
      const LaidGlyph& g = l.glyphs[before];
      FontBackend& fonts = backend();
      const FontKey key = fontKeyFor(format_, l.size);
      // The backend measures at a whole pixel size, so its advance is scaled back to the layout's
      // size. Letter spacing is left out, which keeps the caret against the glyph.
      x = g.x + fonts.advance(key, g.cp) * l.size / key.pixelSize;
      line = g.line;
    } else if (afterBreak) {
      line = static_cast<int>(std::count(chars_.begin(), chars_.begin() + caret_, U'\n'));
      x = line < static_cast<int>(l.lines.size()) ? l.lines[static_cast<std::size_t>(line)].x : 0;
    }
  }
  return {x, line * l.lineHeight, kCaretWidth, l.lineHeight};
}

void TextField::renderContent(RenderBuilder& out, const Matrix& m, const ColorTransform& c) const {
  // Glyphs are drawn at quarter steps of the pixel scale, so dragging a window's edge does not
  // rasterise every size on the way.
  const double scale = std::max(kScaleStep, std::round(out.contentScale() / kScaleStep) * kScaleStep);
  // Quads fit a single rounded scale. Content scales 1.0 and 1.1 both give 1.0 and share them,
  // while 1.2 gives 1.25 and rebuilds.
  if (quadsStale_ || quadScale_ != scale) buildQuads(scale);
  const ColorTransform fill = c * ColorTransform::multiply(format_.color);
  const ColorTransform line = c * ColorTransform::multiply(outlineColor_);
  for (const GlyphQuad& q : quads_) out.quad(*q.page, m, q.dst, q.src, q.outline ? line : fill, true);
  if (caretShown()) {
    const Rect r = caretRect();
    const auto col = [](double v) { return static_cast<float>(v); };
    const float cr = col(redOf(format_.color)), cg = col(greenOf(format_.color)),
                cb = col(blueOf(format_.color));
    const auto l = col(r.x), t = col(r.y), rr = col(r.right()), b = col(r.bottom());
    // Two triangles share the top-left to bottom-right diagonal. The text colour is already in the
    // vertices, so the caret is drawn with c rather than fill.
    caretShape_ = {{l, t, cr, cg, cb, 1}, {rr, t, cr, cg, cb, 1}, {rr, b, cr, cg, cb, 1},
                   {l, t, cr, cg, cb, 1}, {rr, b, cr, cg, cb, 1}, {l, b, cr, cg, cb, 1}};
    out.triangles(caretShape_, m, c);
  }
}

// Accepts an index out of range and clamps it, which lets keyDown() pass caret_ - 1 or caret_ + 1
// unchecked. Moving also restarts the blink with the caret visible.
void TextField::setCaretIndex(int index) {
  const int v = std::clamp(index, 0, length());
  if (v == caret_) return;
  caret_ = v;
  showCaret();
  invalidate();
}

// The caret blinks by delayed calls rather than frames, so an idle field lets the loop sleep.
void TextField::blink() {
  // Without focus the chain ends here, since the next call is made further down.
  if (!focused_) return;
  caretOn_ = !caretOn_;
  invalidate();
  if (Scheduler* s = Scheduler::current()) s->delayedCall(kBlinkSeconds, this, "blink", [this] { blink(); });
}

void TextField::showCaret() {
  if (!focused_) return;
  caretOn_ = true;
  if (Scheduler* s = Scheduler::current()) {
    // The scheduler keeps delayed calls with equal keys side by side, so the pending blink must be
    // killed first or two chains would toggle the caret.
    s->killDelayedCallsTo(this, "blink");
    s->delayedCall(kBlinkSeconds, this, "blink", [this] { blink(); });
  }
}

// Finishes an edit already made to chars_ and caret_. text_ is rebuilt and the layout marked stale
// before the event goes out, so listeners read the new text and sizes.
void TextField::edited() {
  text_ = encodeUtf8(chars_);
  showCaret();
  changed();
  Event e{std::string(events::Change), true};
  dispatch(e);
}

void TextField::insertText(std::string_view utf8) {
  std::u32string add = decodeUtf8(utf8);
  // Line breaks are dropped before the limit is applied, so they use up no room.
  if (!multiline_) std::erase_if(add, [](char32_t ch) { return ch == U'\n' || ch == U'\r'; });
  // With a limit of 10 and 8 characters present, 5 typed characters are cut to 2; a full field
  // takes none and sends no event.
  if (maxChars_ > 0)
    add.resize(
        std::min<std::size_t>(add.size(), static_cast<std::size_t>(std::max(0, maxChars_ - length()))));
  if (add.empty()) return;
  chars_.insert(static_cast<std::size_t>(caret_), add);
  caret_ += static_cast<int>(add.size());
  edited();
}

void TextField::keyDown(Key key) {
  switch (key) {
    case Key::Backspace:
      if (caret_ == 0) return;
      // The caret steps back first, so it indexes the character to erase and ends up where that
      // character was.
      chars_.erase(static_cast<std::size_t>(--caret_), 1);
      return edited();
    case Key::Delete:
      if (caret_ >= length()) return;
      chars_.erase(static_cast<std::size_t>(caret_), 1);
      return edited();
    case Key::Left:
      return setCaretIndex(caret_ - 1);
    case Key::Right:
      return setCaretIndex(caret_ + 1);
    case Key::Home:
      return setCaretIndex(0);
    case Key::End:
      return setCaretIndex(length());
    case Key::Enter: {
      if (multiline_) return insertText("\n");
      Event e{std::string(events::Enter), true};
      dispatch(e);
      return;
    }
    default:
      return;
  }
}

void TextField::focusChanged(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  // Gaining focus puts the caret at the end. focused_ is set before this because showCaret() does
  // nothing without it.
  if (focused) caret_ = length();
  if (focused) {
    showCaret();
  } else if (Scheduler* s = Scheduler::current()) {
    s->killDelayedCallsTo(this, "blink");
  }
  invalidate();
}

}  // namespace rf
