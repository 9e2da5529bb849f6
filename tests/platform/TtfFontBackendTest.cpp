/*
 * The fonts in the build's assets folder are opened and their metrics, advances and glyph bitmaps
 * measured. Checks use ratios, signs and small tolerances instead of exact pixels, because
 * rounding to whole pixels shifts the results slightly. One test instead opens an empty folder and
 * expects an error text.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/BuildConfig.h"
#include "platform/TtfFontBackend.h"

namespace rf {
namespace {

class Fonts : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A fatal failure in SetUp makes the test body be skipped, so no test measures with fonts that
    // did not open.
    ASSERT_TRUE(fonts.open(assetsFolder(), error)) << error;
  }
  TtfFontBackend fonts;
};

// Vollkorn has one face for both weights, and an unknown family falls back to Cabin in the weight
// asked for.
TEST_F(Fonts, EachFamilyAndWeightHasItsFace) {
  struct Case {
    const char* family;
    bool bold;
    const char* file;
  } cases[] = {
      {"Vollkorn", false, "Vollkorn-Black.ttf"}, {"Vollkorn", true, "Vollkorn-Black.ttf"},
      {"Cabin", false, "Cabin-Regular.otf"},     {"Cabin", true, "Cabin-Bold.otf"},
      {"Unknown", false, "Cabin-Regular.otf"},   {"Unknown", true, "Cabin-Bold.otf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TtfFontBackend::fileFor(c.family, c.bold), c.file) << c.family << c.bold;
}

TEST_F(Fonts, MetricsAndAdvancesScaleWithTheSize) {
  FontKey small{"Cabin", 20, false}, large{"Cabin", 40, false};
  FontMetrics a = fonts.metrics(small), b = fonts.metrics(large);
  EXPECT_GT(a.ascent, 10);
  EXPECT_GT(a.descent, 1);
  EXPECT_GE(a.lineHeight, a.ascent + a.descent - 1);
  EXPECT_NEAR(b.lineHeight / a.lineHeight, 2, 0.15);
  EXPECT_NEAR(fonts.advance(large, U'W') / fonts.advance(small, U'W'), 2, 0.15);
  EXPECT_GT(fonts.advance(small, U'W'), fonts.advance(small, U'i'));
  // Bold Cabin inks more than regular.
  auto ink = [&](const FontKey& k) {
    long sum = 0;
    for (auto c : fonts.rasterise(k, U'm', 0).coverage) sum += c;
    return sum;
  };
  // Multiplied before dividing, so the whole-number arithmetic asks for a full tenth more ink.
  EXPECT_GT(ink({"Cabin", 40, true}), ink(large) * 11 / 10);
}

TEST_F(Fonts, TheNordicLettersAreThere) {
  for (const char* family : {"Cabin", "Vollkorn"}) {
    for (char32_t c : {U'å', U'ä', U'ö', U'æ', U'ø', U'þ', U'ð'}) {
      GlyphBitmap g = fonts.rasterise({family, 32, false}, c, 0);
      EXPECT_GT(g.width, 0) << family << " " << static_cast<int>(c);
      EXPECT_GT(fonts.advance({family, 32, false}, c), 0);
    }
  }
}

TEST_F(Fonts, GlyphsSitOnTheBaselineAndOutlinesGrowThem) {
  FontKey key{"Cabin", 40, false};
  GlyphBitmap x = fonts.rasterise(key, U'x', 0);
  GlyphBitmap p = fonts.rasterise(key, U'p', 0);
  GlyphBitmap outlined = fonts.rasterise(key, U'x', 2);
  ASSERT_GT(x.width, 0);
  EXPECT_EQ(x.coverage.size(), static_cast<std::size_t>(x.width * x.height));
  // 'x' stands on the baseline: its top is its height above it, give or take a pixel.
  EXPECT_NEAR(x.top, x.height, 1);
  // `top` is measured upwards from the baseline, so height less top is the part that hangs below
  // it.
  EXPECT_GT(p.height - p.top, 5) << "'p' reaches below the baseline";
  // An outline of 2 adds two pixels on every side: width and height grow by 4, the left edge moves
  // 2 left and the top 2 up.
  EXPECT_NEAR(outlined.width, x.width + 4, 1);
  EXPECT_NEAR(outlined.height, x.height + 4, 1);
  EXPECT_NEAR(outlined.left, x.left - 2, 1);
  EXPECT_NEAR(outlined.top, x.top + 2, 1);
  EXPECT_EQ(fonts.rasterise(key, U' ', 0).width, 0) << "a space inks nothing";
  // Zero is accepted too, for a face that has no kerning for this pair.
  EXPECT_LE(fonts.kerning(key, U'A', U'V'), 0);
}

TEST(FontsMissing, AFolderWithoutTheFontsIsRefused) {
  test::TempFolder dir;
  TtfFontBackend fonts;
  std::string error;
  EXPECT_FALSE(fonts.open(dir.str(), error));
  EXPECT_NE(error.find("font missing"), std::string::npos) << error;
}

}  // namespace
}  // namespace rf
