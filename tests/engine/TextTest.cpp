#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/render/CpuRenderer.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"

namespace rf {
namespace {

using Text = EngineFixture;

// With the fake font at size 20: ordinary glyphs advance 10, 'i', 'l' and spaces 5, 'W' and 'M' 16.
TEST_F(Text, WrapsAtWordsAndAligns) {
  TextField t;
  t.setFormat({.font = "Cabin", .size = 20, .align = TextAlign::Center});
  t.setSize(60, 100);
  t.setWordWrap(true);
  t.setText("abc def ghij");
  ASSERT_EQ(t.numLines(), 3);
  EXPECT_DOUBLE_EQ(t.textWidth(), 35);  // "ghij" is the widest line: 10 + 10 + 5 + 10
  EXPECT_DOUBLE_EQ(t.textHeight(), 3 * 24);
}

TEST_F(Text, LinesAlignInTheBoxAndTheCaretFollowsTheText) {
  struct Case {
    TextAlign align;
    double firstGlyphX;  // "ab" is 20 wide in a box of 100
  } cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, 40}, {TextAlign::Right, 80}};
  for (const Case& c : cases) {
    TextField t;
    t.setFormat({.size = 20, .color = 0xFFFFFF, .align = c.align});
    t.setSize(100, 30);
    t.setText("ab");
    Image out(100, 30);
    drawInto(out, t);
    EXPECT_EQ(out.pixel(static_cast<int>(c.firstGlyphX) + 1, 10).a, 255) << static_cast<int>(c.align);
    EXPECT_EQ(out.pixel(static_cast<int>(c.firstGlyphX) - 1, 10).a, 0) << static_cast<int>(c.align);
  }
  auto field = engine.stage().addChild(std::make_shared<TextField>());
  field->setType(TextFieldType::Input);
  field->setMultiline(true);
  field->setFormat({.size = 20});
  field->setSize(200, 100);
  engine.stage().setFocus(field.get());
  field->insertText("ab\nc");
  // The caret sits after "c" on the second line: x 10, y one line down.
  const RenderList& list = engine.buildFrame();
  ASSERT_FALSE(list.commands.empty());
  const RenderCommand& caret = list.commands.back();
  ASSERT_EQ(caret.op, RenderOp::Triangles);
  EXPECT_FLOAT_EQ(list.vertices[caret.first].x, 10);
  EXPECT_FLOAT_EQ(list.vertices[caret.first].y, 24);
  field->setCaretIndex(3);  // just after the line break
  const RenderList& again = engine.buildFrame();
  EXPECT_FLOAT_EQ(again.vertices[again.commands.back().first].x, 0);
  EXPECT_FLOAT_EQ(again.vertices[again.commands.back().first].y, 24);
}

TEST_F(Text, LetterSpacingAndShrinkToFit) {
  TextField t;
  t.setFormat({.size = 20, .letterSpacing = 2});
  t.setText("aaaa");
  EXPECT_DOUBLE_EQ(t.textWidth(), 4 * 10 + 3 * 2);
  t.setFormat({.size = 20});
  t.setSize(20, 30);
  t.setShrinkToFit(true);
  EXPECT_LE(t.textWidth(), 20);
  EXPECT_DOUBLE_EQ(t.shownSize(), 10);
}

TEST_F(Text, GlyphsRasteriseOncePerFontAndSize) {
  TextField a("abab", {.size = 20}), b("ba", {.size = 20});
  engine.stage().addChild(std::shared_ptr<TextField>(&a, [](TextField*) {}));
  engine.stage().addChild(std::shared_ptr<TextField>(&b, [](TextField*) {}));
  engine.buildFrame();
  EXPECT_EQ(fonts.rasterised, 2);
  a.setX(5);
  engine.buildFrame();  // a steady frame draws no glyph again
  EXPECT_EQ(fonts.rasterised, 2);
  for (double scale : {1.04, 1.08, 1.1}) {  // a window being resized a little
    engine.stage().setContentScale(scale);
    engine.buildFrame();
  }
  EXPECT_EQ(fonts.rasterised, 2);
  engine.stage().setContentScale(2);  // a sharper screen: drawn again once, at its size
  engine.buildFrame();
  EXPECT_EQ(fonts.rasterised, 4);
  engine.stage().removeChildren();
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  EXPECT_EQ(decodeUtf8("Åsa ᚱ😀"), (std::u32string{U'Å', U's', U'a', U' ', U'ᚱ', U'😀'}));
  EXPECT_EQ(decodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
  EXPECT_EQ(decodeUtf8("\xE0\x80\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));  // overlong
  EXPECT_EQ(encodeUtf8(decodeUtf8("Åsa ᚱ😀")), "Åsa ᚱ😀");
  // A surrogate or a code point past the last is written as the replacement character.
  EXPECT_EQ(encodeUtf8(std::u32string{0xDC80, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace rf
