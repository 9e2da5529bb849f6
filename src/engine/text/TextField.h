#pragma once
// A box of UTF-8 text in one format: wrapping, alignment, colour, an outline, letter spacing and
// shrinking to fit its box. As an input field it takes typed text while it has the stage's
// focus, shows a caret, keeps to a limit in characters and sends "enter" on the Enter key.
//
// Layout and glyph quads are kept until the text, format, box or pixel scale change, so a
// steady frame neither lays out nor rasterises.
#include <string>
#include <vector>

#include "engine/display/DisplayEvents.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Graphics.h"
#include "engine/display/Image.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TextLayout.h"

namespace rf {

enum class TextFieldType { Dynamic, Input };

class TextField : public DisplayObject {
 public:
  static constexpr double kMinShrinkSize = 6;
  static constexpr double kCaretWidth = 1.5;
  static constexpr double kBlinkSeconds = 0.5;

  TextField();
  explicit TextField(std::string_view text, TextFormat format = {});

  const std::string& text() const { return text_; }
  void setText(std::string_view utf8);
  int length() const { return static_cast<int>(chars_.size()); }  // in characters

  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& format);
  Rgb textColor() const { return format_.color; }
  void setTextColor(Rgb color);

  // The box. Setting a size fixes it; until then it follows the text.
  void setSize(double w, double h);
  void setWidth(double w) override;
  void setHeight(double h) override;
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool multiline() const { return multiline_; }
  void setMultiline(bool v);
  // Shrinks the font (down to kMinShrinkSize) until the text fits the box.
  bool shrinkToFit() const { return shrink_; }
  void setShrinkToFit(bool v);
  // An outline of `thickness` units round each glyph; 0 for none.
  void setOutline(Rgb color, double thickness);
  Rgb outlineColor() const { return outlineColor_; }
  double outlineThickness() const { return outline_; }

  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  double shownSize() const;  // the font size after shrinking

  // Input.
  TextFieldType type() const { return type_; }
  void setType(TextFieldType t);
  bool isInput() const { return type_ == TextFieldType::Input; }
  int maxChars() const { return maxChars_; }  // 0: no limit
  void setMaxChars(int n);
  int caretIndex() const { return caret_; }
  void setCaretIndex(int index);
  bool hasFocus() const { return focused_; }
  bool caretShown() const { return focused_ && isInput() && caretOn_; }
  // Typed text at the caret, cut to the limit; line breaks only in multiline fields.
  void insertText(std::string_view utf8);
  void keyDown(Key key);
  void focusChanged(bool focused);

  std::optional<Rect> contentBounds() const override;
  void renderContent(RenderBuilder& out, const Matrix& m, const ColorTransform& c) const override;

 private:
  struct GlyphQuad {
    const Image* page;
    Rect dst;  // local units
    Rect src;  // page pixels
    bool outline;
  };

  void changed();
  void setFlag(bool& field, bool v);
  void edited();
  void blink();
  void showCaret();
  const TextLayout& layout() const;
  void buildQuads(double scale) const;
  Rect caretRect() const;
  double boxWidth() const;

  std::string text_;
  std::u32string chars_;
  TextFormat format_;
  double width_ = 100;
  double height_ = 20;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool multiline_ = false;
  bool shrink_ = false;
  Rgb outlineColor_ = 0;
  double outline_ = 0;
  TextFieldType type_ = TextFieldType::Dynamic;
  int maxChars_ = 0;
  int caret_ = 0;
  bool focused_ = false;
  bool caretOn_ = true;

  mutable bool layoutStale_ = true;
  mutable TextLayout layout_;
  mutable bool quadsStale_ = true;
  mutable double quadScale_ = 0;
  mutable std::vector<GlyphQuad> quads_;
  mutable std::vector<ShapeVertex> caretShape_;
};

}  // namespace rf
