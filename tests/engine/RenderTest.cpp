#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "EngineFixture.h"
#include "engine/display/Bitmap.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Sprite.h"
#include "engine/render/CpuRenderer.h"
#include "engine/text/TextField.h"

namespace rf {
namespace {

using Render = EngineFixture;

std::shared_ptr<Shape> rect(double x, double y, double w, double h, Rgb color) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(color);
  s->graphics().drawRect(x, y, w, h);
  return s;
}

TEST_F(Render, CullsOffStageAndSkipsHiddenAndReportsChanges) {
  auto red = Image::create(10, 10);
  auto on = engine.stage().addChild(std::make_shared<Bitmap>(red));
  auto off = engine.stage().addChild(std::make_shared<Bitmap>(red));
  off->setX(1300);
  auto hidden = engine.stage().addChild(std::make_shared<Bitmap>(red));
  hidden->setVisible(false);
  EXPECT_TRUE(engine.needsRedraw());
  EXPECT_EQ(engine.buildFrame().commands.size(), 1u);
  EXPECT_FALSE(engine.needsRedraw());
  off->setX(1275);  // partly on stage now
  EXPECT_TRUE(engine.needsRedraw());
  EXPECT_EQ(engine.buildFrame().commands.size(), 2u);
  hidden->setAlpha(0.5);  // a change nobody sees
  EXPECT_FALSE(engine.needsRedraw());
}

// A full screen over the board: an opaque picture over the whole stage hides what was drawn
// before it, so what moves there changes neither the frame nor asks for frames of its own.
TEST_F(Render, AnOpaqueCoverOverTheStageDropsWhatLiesUnderIt) {
  auto under = engine.stage().addChild(std::make_shared<Sprite>());
  auto cloud = under->addChild(rect(0, 0, 100, 100, 0xFFFFFF));
  const auto screenOf = [](std::shared_ptr<Image> image, double scale, double alpha) {
    auto screen = std::make_shared<Sprite>();
    auto back = screen->addChild(std::make_shared<Bitmap>(std::move(image)));
    back->setScaleX(scale);
    back->setScaleY(scale);
    screen->setAlpha(alpha);
    screen->addChild(rect(100, 100, 50, 50, 0xFF0000));
    return screen;
  };
  const auto wood = solid(64, 36, {120, 80, 40, 255}), glass = solid(64, 36, {60, 40, 20, 128});
  struct Case {
    const char* what;
    std::shared_ptr<Sprite> screen;
    bool covers;
  };
  const Case cases[] = {
      {"an opaque picture over all of it", screenOf(wood, 20, 1), true},
      {"a picture the board shows through", screenOf(glass, 20, 1), false},
      {"an opaque picture faded", screenOf(wood, 20, 0.9), false},
      {"an opaque picture over a part", screenOf(wood, 10, 1), false},
  };
  for (const Case& c : cases) {
    engine.stage().addChild(c.screen);
    EXPECT_EQ(engine.buildFrame().commands.size(), c.covers ? 2u : 3u) << c.what;
    engine.tweens().to(*cloud, 1, {.x = 50});
    EXPECT_EQ(engine.animating(), !c.covers) << c.what;
    engine.tweens().killTweensOf(*cloud);
    engine.stage().removeChild(c.screen.get());
  }
}

TEST_F(Render, AMaskedObjectThatPaintsNothingLeavesNoMask) {
  auto mask = engine.stage().addChild(rect(0, 0, 50, 50, 0xFFFFFF));
  auto idle = engine.stage().addChild(std::make_shared<Sprite>());  // an effect layer at rest
  idle->setMask(mask);
  auto away = engine.stage().addChild(rect(2000, 0, 10, 10, 0xFF0000));  // all of it off the stage
  away->setMask(mask);
  EXPECT_TRUE(engine.buildFrame().commands.empty());
  idle->addChild(rect(0, 0, 10, 10, 0x00FF00));
  const auto& list = engine.buildFrame();
  ASSERT_EQ(list.commands.size(), 5u);  // begin, the mask, end of its content, the layer, end
  EXPECT_EQ(list.commands.front().op, RenderOp::BeginMask);
}

TEST_F(Render, AnOpaqueFillOverTheWholeStageHidesWhatLiesUnderIt) {
  auto red = Image::create(10, 10);
  auto under = engine.stage().addChild(std::make_shared<Bitmap>(red));
  engine.stage().addChild(rect(0, 0, 100, 100, 0x00FF00));  // under the backdrop too
  auto backdrop = engine.stage().addChild(rect(0, 0, 1280, 720, 0x000000));
  auto mask = engine.stage().addChild(rect(0, 0, 50, 50, 0xFFFFFF));
  auto above = engine.stage().addChild(rect(10, 10, 20, 20, 0x0000FF));
  above->setMask(mask);
  const auto& list = engine.buildFrame();
  ASSERT_EQ(list.commands.size(), 6u);  // the backdrop, then the masked square in five
  EXPECT_EQ(list.commands[0].op, RenderOp::Triangles);
  EXPECT_EQ(list.commands[0].first, 0u);
  EXPECT_EQ(list.commands[5].op, RenderOp::EndMask);
  EXPECT_EQ(list.commands[list.commands[5].first].op, RenderOp::BeginMask);
  EXPECT_EQ(list.vertices.size(), 18u);  // the backdrop's, the mask's and the square's 6 each
  EXPECT_FLOAT_EQ(list.vertices[list.commands[4].first].x, 10);
  const std::vector<RenderCommand> before = list.commands;
  under->setX(40);  // moves where nobody sees it
  EXPECT_EQ(engine.buildFrame().commands.size(), before.size());
  EXPECT_EQ(engine.buildFrame().commands[0].first, 0u);

  // A backdrop that lets anything through hides nothing.
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case keeps[] = {
      {"see-through", [&] { backdrop->setAlpha(0.99); }},
      {"short of the stage's edge", [&] { backdrop->setX(1); }},
      {"turned", [&] { backdrop->setRotation(1); }},
      {"inside a mask", [&] { backdrop->setMask(mask); }},
      {"pieces that overlap and leave a gap", [&] {
         auto& g = static_cast<Shape&>(*backdrop).graphics();
         g.clear();
         for (int twice = 0; twice < 2; ++twice) {  // two fills: their area is more than the stage's
           g.beginFill(0x000000);
           g.drawRect(0, 0, 1280, 400);
         }
         g.beginFill(0x000000);
         g.drawRect(1279, 719, 1, 1);  // and their bounds are the stage's
       }},
  };
  for (const auto& c : keeps) {
    auto fresh = rect(0, 0, 1280, 720, 0x000000);
    engine.stage().removeChild(backdrop.get());
    backdrop = engine.stage().addChildAt(fresh, 2);
    c.arrange();
    const auto& kept = engine.buildFrame();
    ASSERT_FALSE(kept.commands.empty()) << c.what;
    EXPECT_EQ(kept.commands[0].op, RenderOp::Quad) << c.what;
  }
}

TEST_F(Render, DrawIntoImagePaintsShapesTintsAndMasks) {
  Sprite root;
  root.addChild(rect(0, 0, 8, 8, 0xFF0000));
  auto tinted = root.addChild(std::make_shared<Sprite>());
  tinted->addChild(rect(8, 0, 8, 8, 0x000000));
  tinted->setTint(0xFFFFFF, 0.5);
  auto masked = root.addChild(rect(0, 8, 16, 8, 0x0000FF));
  auto mask = root.addChild(rect(0, 8, 4, 8, 0xFFFFFF));
  masked->setMask(mask);

  Image out(16, 16);
  drawInto(out, root);
  EXPECT_EQ(out.pixel(4, 4), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(out.pixel(12, 4), (Rgba{128, 128, 128, 255}));  // half way to white
  EXPECT_EQ(out.pixel(2, 12), (Rgba{0, 0, 255, 255}));      // inside the mask
  EXPECT_EQ(out.pixel(10, 12), (Rgba{0, 0, 0, 0}));         // cut away, and the mask itself unseen
}

TEST_F(Render, NineSliceKeepsCornersAndStretchesTheMiddle) {
  auto img = Image::create(3, 3);
  img->fill({0, 0, 255, 255});
  img->setPixel(0, 0, {255, 0, 0, 255});  // the top-left corner pixel
  NineSlice slice(img, {1, 1, 1, 1});
  slice.setSize(10, 6);
  EXPECT_DOUBLE_EQ(slice.width(), 10);
  EXPECT_DOUBLE_EQ(slice.scaleX(), 1);
  Image out(10, 6);
  drawInto(out, slice);
  EXPECT_EQ(out.pixel(0, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(out.pixel(1, 1), (Rgba{0, 0, 255, 255}));  // the corner did not grow
  EXPECT_EQ(out.pixel(5, 3), (Rgba{0, 0, 255, 255}));
}

TEST_F(Render, DensityAndTransformMapOntoPixels) {
  auto img = Image::create(4, 4, 2);  // 2 x 2 units
  img->fill({0, 255, 0, 255});
  Bitmap b(img, false);
  b.setPosition(100, 100);  // the object's own place does not count: the matrix places it
  Image out(8, 8);
  drawInto(out, b, Matrix{2, 0, 0, 2, 2, 2});  // 1 unit = 2 target units, moved by 2
  EXPECT_EQ(out.pixel(1, 1), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(out.pixel(2, 2), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(out.pixel(5, 5), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(out.pixel(6, 6), (Rgba{0, 0, 0, 0}));
}

TEST_F(Render, BitmapMasksCutByAlphaAndCutPressesToo) {
  auto maskPixels = Image::create(10, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      if (x + y < 10) maskPixels->setPixel(x, y, {255, 255, 255, 255});  // a triangle
    }
  }
  auto content = engine.stage().addChild(rect(0, 0, 10, 10, 0xFF0000));
  content->setName("content");
  auto mask = engine.stage().addChild(std::make_shared<Bitmap>(maskPixels));
  content->setMask(mask);
  Image out(10, 10);
  drawInto(out, engine.stage());
  EXPECT_EQ(out.pixel(1, 1), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(out.pixel(8, 8), (Rgba{}));
  EXPECT_EQ(engine.input().targetAt(1, 1), content.get());
  EXPECT_EQ(engine.input().targetAt(8, 8), &engine.stage());  // masked away: the press passes
}

TEST_F(Render, TextDrawsOutlineUnderColouredGlyphs) {
  auto text =
      engine.stage().addChild(std::make_shared<TextField>("ab", TextFormat{.size = 20, .color = 0xFFFF00}));
  text->setOutline(0x0000FF, 2);
  const RenderList& list = engine.buildFrame();
  ASSERT_EQ(list.commands.size(), 4u);  // two outlines, then two glyphs
  EXPECT_EQ(list.commands[0].color, ColorTransform::multiply(0x0000FF));
  EXPECT_EQ(list.commands[3].color, ColorTransform::multiply(0xFFFF00));
  EXPECT_GT(list.commands[0].dst.width, list.commands[2].dst.width);
  Image out(40, 30);
  drawInto(out, *text, Matrix{1, 0, 0, 1, 5, 0});
  EXPECT_EQ(out.pixel(8, 10), (Rgba{255, 255, 0, 255}));  // inside the first glyph
  EXPECT_EQ(out.pixel(4, 10), (Rgba{0, 0, 255, 255}));    // its outline, left of it
  EXPECT_EQ(out.pixel(2, 10), (Rgba{}));
}

TEST_F(Render, BrokenNumbersDrawNothingRatherThanFail) {
  const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300};
  for (double v : bad) {
    Sprite root;
    auto shape = root.addChild(rect(0, 0, 4, 4, 0xFFFFFF));
    shape->graphics().lineTo(v, v);  // ignored
    auto bitmap = root.addChild(std::make_shared<Bitmap>(Image::create(2, 2)));
    shape->setScale(v);
    bitmap->setX(v);
    Image out(8, 8);
    drawInto(out, root);
    EXPECT_EQ(out.pixel(6, 6), (Rgba{})) << v;
    EXPECT_FALSE(bitmap->hitTestPoint(1, 1, true)) << v;
  }
}

// A picture read from a file lets its pixels go once a renderer holds its copy. Presses keep
// landing on its painted area alone, and whatever reads its pixels later gets them back.
TEST(ImagePixels, LetGoKeepsTheCoverageAndComesBackThroughTheReload) {
  const std::vector<std::uint8_t> file = {200, 0, 0, 255, 0, 0, 0, 0, 10, 20, 30, 40, 0, 0, 0, 0};  // 2 x 2
  auto img = std::make_shared<Image>(2, 2, file);
  int reloads = 0;
  bool readable = true;
  img->setReload([&](std::vector<std::uint8_t>& rgba) {
    ++reloads;
    if (readable) rgba = file;
    return readable;
  });
  auto shown = std::make_shared<Bitmap>(img);
  img->releasePixels();
  ASSERT_FALSE(img->holdsPixels());
  const struct {
    double x, y;
    bool hit;
  } presses[] = {{0.5, 0.5, true}, {1.5, 0.5, false}, {0.5, 1.5, true}, {1.5, 1.5, false}, {2.5, 0.5, false}};
  for (const auto& p : presses) EXPECT_EQ(shown->hitTestPoint(p.x, p.y, true), p.hit) << p.x << "," << p.y;
  EXPECT_EQ(reloads, 0) << "hit tests need no pixels";

  Image out(2, 2);
  drawInto(out, *shown);
  EXPECT_EQ(reloads, 1);
  for (const auto& p : presses) EXPECT_EQ(shown->hitTestPoint(p.x, p.y, true), p.hit) << "held again";
  img->releasePixels();
  EXPECT_FALSE(img->holdsPixels());
  for (const auto& p : presses) EXPECT_EQ(shown->hitTestPoint(p.x, p.y, true), p.hit) << "let go again";
  img->pixel(0, 0);
  EXPECT_EQ(reloads, 2);
  EXPECT_TRUE(img->holdsPixels());
  EXPECT_EQ(out.pixel(0, 0), (Rgba{200, 0, 0, 255}));
  EXPECT_EQ(out.pixel(0, 1), (Rgba{10, 20, 30, 40}));

  // A file gone since: the picture shows clear rather than failing or showing stale memory.
  img->releasePixels();
  readable = false;
  EXPECT_EQ(img->pixel(0, 0), (Rgba{}));
  EXPECT_FALSE(img->releasable()) << "what it shows now is its own";

  // Drawing into a picture makes it its own: it keeps its pixels from then on.
  auto drawn = std::make_shared<Image>(2, 2, file);
  drawn->setReload([&](std::vector<std::uint8_t>& rgba) { return rgba = file, true; });
  drawn->setPixel(1, 1, {9, 9, 9, 9});
  drawn->releasePixels();
  EXPECT_TRUE(drawn->holdsPixels());
  EXPECT_EQ(drawn->pixel(1, 1), (Rgba{9, 9, 9, 9}));
  // A picture covered all over keeps no bits, and still hits nowhere outside itself.
  auto opaque = std::make_shared<Image>(3, 3, std::vector<std::uint8_t>(36, 255));
  opaque->setReload([](std::vector<std::uint8_t>&) { return false; });
  opaque->releasePixels();
  EXPECT_EQ(opaque->alphaAt(2, 2), 255);
  EXPECT_EQ(opaque->alphaAt(3, 0), 0);
  EXPECT_TRUE(opaque->opaque()) << "still hides what lies under it";
  // One never decoded yet hides nothing until its pixels are at hand.
  auto later = Image::decodedLater(
      3, 3, 1, [](std::vector<std::uint8_t>& rgba) { return rgba.assign(36, 255), true; });
  EXPECT_FALSE(later->opaque());
  EXPECT_EQ(later->alphaAt(1, 1), 255);
  EXPECT_TRUE(later->opaque());
  later->releasePixels();
  EXPECT_TRUE(later->opaque());
  auto made = Image::create(2, 2);
  made->releasePixels();
  EXPECT_TRUE(made->holdsPixels()) << "a picture made in code has no file to come back from";
}

}  // namespace
}  // namespace rf
