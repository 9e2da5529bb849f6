/*
 * Builds small scenes on an Engine's stage, draws them with a GL renderer and checks the pixels
 * that come back. The window and the renderer are made once for the suite, while the engine, its
 * clock, fonts and images are fresh for each test. A test fills the stage, then shoot() has the
 * engine build a frame and the renderer draw it into a 1280 by 720 image. Colours are compared as
 * 0xRRGGBBAA with a small tolerance. Because the renderer outlives a test, its texture count
 * carries over from one test to the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "core/Clock.h"
#include "engine/Engine.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/render/CpuRenderer.h"
#include "engine/text/FakeFontBackend.h"
#include "engine/text/TextField.h"
#include "platform/SdlWindow.h"
#include "platform/gl/GlRenderer.h"

namespace rf {
namespace {

// One hidden window and renderer for the whole suite, off screen with Mesa's EGL.
class GlRendering : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A driver named in the environment wins. The hint must be set before the window opens,
    // because SDL picks its video driver when video starts.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::string error;
    // The window comes first: GL calls need a current context, and create() is handed no window.
    // release() passes ownership to the static pointers, which TearDownTestSuite deletes.
    window = SdlWindow::open({"test", 320, 180, false}, error).release();
    ASSERT_NE(window, nullptr) << error;
    renderer = GlRenderer::create(error).release();
    ASSERT_NE(renderer, nullptr) << error;
  }
  static void TearDownTestSuite() {
    // Reverse order of creation, so that the renderer's GL objects go while the window still
    // exists. If the set-up stopped early the pointers are null, and deleting null does nothing.
    delete renderer;
    delete window;
  }

  // The shape is drawn from the sprite's own origin and moved into place by its position, so x and
  // y are in the parent's coordinates.
  std::shared_ptr<Sprite> rect(Rgb colour, double alpha, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(colour, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
  }
  // The colour's channels are already multiplied by its alpha: red at half cover is {128, 0, 0,
  // 128}, not {255, 0, 0, 128}.
  std::shared_ptr<Bitmap> picture(Rgba premultiplied, int w, int h, double x, double y) {
    auto img = Image::create(w, h);
    img->fill(premultiplied);
    auto b = std::make_shared<Bitmap>(img);
    b->setX(x);
    b->setY(y);
    return b;
  }
  // EXPECT is used because gtest's ASSERT macros can't return from a function that has a result.
  // After a failed render the test goes on with whatever `out` holds.
  PixelImage shoot() {
    PixelImage out;
    std::string error;
    EXPECT_TRUE(renderer->renderToImage(engine.buildFrame(), 1280, 720, out, error)) << error;
    return out;
  }
  static std::string hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
  }
  // Channels within `tolerance` of 0xRRGGBBAA.
  static bool near(std::uint32_t got, std::uint32_t want, int tolerance = 2) {
    // Channels are compared one by one, since a difference of whole numbers would mix them: 0x00ff
    // and 0x0100 are 1 apart as numbers but 255 apart in the lowest channel.
    for (int shift = 0; shift < 32; shift += 8) {
      int a = static_cast<int>((got >> shift) & 0xff), b = static_cast<int>((want >> shift) & 0xff);
      if (std::abs(a - b) > tolerance) return false;
    }
    return true;
  }

  static SdlWindow* window;
  static GlRenderer* renderer;
  SimulatedClock clock;
  FakeFontBackend fonts;
  MemoryImages images;
  // Must stay below clock, fonts and images: members are built in the order of declaration, and
  // the engine is given all three.
  Engine engine{clock, fonts, images, "assets/clips"};
};

SdlWindow* GlRendering::window = nullptr;
GlRenderer* GlRendering::renderer = nullptr;

TEST_F(GlRendering, BlendsPremultipliedTintsAndMasks) {
  Stage& stage = engine.stage();
  stage.addChild(rect(0x0000ff, 1, 0, 0, 1280, 720));                        // blue ground
  // Premultiplied blending adds the red to what is left of the blue: 255 * (1 - 128/255) = 127,
  // hence 0x80007f.
  stage.addChild(picture({128, 0, 0, 128}, 100, 100, 10, 10));               // red at half cover
  auto tinted = stage.addChild(picture({0, 0, 0, 255}, 100, 100, 200, 10));  // black, tinted halfway to white
  // Each channel goes from 0 halfway to 255, about 128 or 0x80.
  tinted->setTint(0xffffff, 0.5);
  auto faded = stage.addChild(picture({255, 255, 255, 255}, 100, 100, 400, 10));
  // White at a quarter gives red and green 255 * 0.25, about 0x40. Blue gets the same share on top
  // of three quarters of the ground's 255, so it stays at 0xff.
  faded->setAlpha(0.25);

  // A green square seen only through a circle, and a yellow one through two masks at once.
  auto masked = stage.addChild(rect(0x00ff00, 1, 0, 200, 200, 200));
  // The circle is white and a child of the stage, yet green is expected at its centre: a sprite in
  // use as a mask is not painted itself. The corner probe (10, 210) is about 127 from the centre,
  // well beyond the radius of 60.
  auto circle = std::make_shared<Sprite>();
  circle->graphics().beginFill(0xffffff);
  circle->graphics().drawCircle(100, 300, 60);
  circle->graphics().endFill();
  stage.addChild(circle);
  masked->setMask(circle);

  auto outer = std::make_shared<Sprite>();
  outer->setX(400);
  outer->setY(200);
  stage.addChild(outer);
  // The square sits at its parent's origin, so on the stage it covers x 400..600 and y 200..400.
  // The masks are children of the stage and use stage coordinates.
  auto inner = outer->addChild(rect(0xffff00, 1, 0, 0, 200, 200));
  auto left = rect(0xffffff, 1, 400, 200, 120, 200);  // x 400..520
  auto top = rect(0xffffff, 1, 400, 200, 200, 120);   // y 200..320
  stage.addChild(left);
  stage.addChild(top);
  // Nested masks intersect, so only x 400..520, y 200..320 stays yellow. The point (450, 350) is
  // inside `left` alone and (550, 250) inside `top` alone, and both must show the ground.
  outer->setMask(left);
  inner->setMask(top);
  stage.addChild(rect(0xff00ff, 1, 700, 200, 50, 50));  // drawn after the masks: unclipped

  PixelImage shot = shoot();
  struct Probe {
    const char* what;
    int x, y;
    std::uint32_t want;
  } probes[] = {
      {"ground", 5, 5, 0x0000ffff},
      {"half red over blue", 50, 50, 0x80007fff},
      {"tint halfway to white", 250, 50, 0x808080ff},
      {"a quarter of white over blue", 450, 50, 0x4040ffff},
      {"inside the circle", 100, 300, 0x00ff00ff},
      {"the square's corner, outside the circle", 10, 210, 0x0000ffff},
      {"inside both masks", 450, 250, 0xffff00ff},
      {"inside the outer mask only", 450, 350, 0x0000ffff},
      {"inside the inner mask only", 550, 250, 0x0000ffff},
      {"after the masks close", 720, 220, 0xff00ffff},
  };
  for (const auto& p : probes) {
    EXPECT_TRUE(near(shot.pixel(p.x, p.y), p.want)) << p.what << ": " << hex(shot.pixel(p.x, p.y));
  }
}

// Draws one scene with the GL renderer and with CpuRenderer, then counts the pixels where any
// colour channel differs by more than 6.
TEST_F(GlRendering, MatchesTheEnginesReferencePainter) {
  Stage& stage = engine.stage();
  stage.addChild(rect(0x12303f, 1, 0, 0, 1280, 720));
  // Each step turns, enlarges and fades its picture further, up to 140 degrees, scale 1.7 and
  // alpha 0.3 at i = 7, where the red of 210 still fits a byte. The odd ones are tinted as well.
  for (int i = 0; i < 8; ++i) {
    auto b =
        stage.addChild(picture({static_cast<std::uint8_t>(30 * i), 90, 40, 255}, 64, 48, 60.0 + i * 140, 80));
    b->setRotation(i * 20.0);
    b->setScale(1 + i * 0.1);
    b->setAlpha(1 - i * 0.1);
    if (i % 2) b->setTint(0xe8b440, 0.3);
  }
  auto text = std::make_shared<TextField>("Runefell", TextFormat{"Cabin", 40, 0xecdcb4});
  text->setX(100);
  text->setY(400);
  stage.addChild(text);
  auto ring = std::make_shared<Sprite>();
  ring->graphics().beginFill(0xa5302a, 0.7);
  ring->graphics().drawCircle(900, 500, 120);
  ring->graphics().endFill();
  stage.addChild(ring);

  PixelImage shot = shoot();
  Image reference(1280, 720);
  CpuRenderer cpu(reference, 1);
  // The frame is built a second time, with neither the stage nor the simulated clock touched in
  // between, so both painters get the same scene.
  cpu.render(engine.buildFrame());
  int differing = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) {
      Rgba r = reference.pixel(x, y);
      std::uint32_t want =
          (std::uint32_t{r.r} << 24) | (std::uint32_t{r.g} << 16) | (std::uint32_t{r.b} << 8) | 0xff;
      // Alpha is forced to 0xff on both sides, so only colour counts.
      if (!near(shot.pixel(x, y) | 0xff, want, 6)) ++differing;
    }
  }
  // Edges are sampled and covered a little differently; the inside of everything agrees.
  EXPECT_LT(differing, 1280 * 720 / 100) << differing << " pixels differ";
}

TEST_F(GlRendering, ReusesTexturesAndUploadsChangedPictures) {
  auto img = Image::create(8, 8);
  img->fill({255, 0, 0, 255});
  auto b = std::make_shared<Bitmap>(img);
  engine.stage().addChild(b);
  shoot();
  EXPECT_EQ(renderer->lastFrame().uploads, 1);
  shoot();
  EXPECT_EQ(renderer->lastFrame().uploads, 0);
  img->fill({0, 255, 0, 255});
  img->markChanged();
  // The bitmap ends back at 0, so the probe at (4, 4) still falls inside its 8 by 8 pixels.
  b->setX(0.5);
  b->setX(0);
  PixelImage shot = shoot();
  EXPECT_EQ(renderer->lastFrame().uploads, 1);
  EXPECT_TRUE(near(shot.pixel(4, 4), 0x00ff00ff)) << hex(shot.pixel(4, 4));
  // Only the change in the count is checked, as the shared renderer may hold textures from other
  // tests.
  int before = renderer->textureCount();
  engine.stage().removeChildren();
  // The bitmap and this test each hold a reference to the image, so both must be dropped before it
  // can go. The count is read after one more frame.
  b.reset();
  img.reset();
  shoot();
  EXPECT_EQ(renderer->textureCount(), before - 1) << "a texture is freed with its image";
}

TEST_F(GlRendering, LetsAFilesPixelsGoOnceUploadedAndDrawsThemAgainFromTheFile) {
  const std::vector<std::uint8_t> file(8 * 8 * 4, 0x80);  // half-covered grey, premultiplied
  auto img = std::make_shared<Image>(8, 8, file);
  int reloads = 0;
  // The comma expression counts the call, hands back the file's bytes and returns true for
  // success.
  img->setReload([&](std::vector<std::uint8_t>& rgba) { return ++reloads, rgba = file, true; });
  auto made = Image::create(8, 8);
  made->fill({0, 0, 255, 255});
  auto b = std::make_shared<Bitmap>(img);
  auto other = std::make_shared<Bitmap>(made);
  // Clear of the first picture, which covers x 0..8.
  other->setX(10);
  engine.stage().addChild(b);
  engine.stage().addChild(other);
  PixelImage first = shoot();
  EXPECT_FALSE(img->holdsPixels()) << "the driver holds its copy";
  EXPECT_TRUE(made->holdsPixels()) << "a picture made in code has no file to come back from";
  EXPECT_EQ(reloads, 0);
  // A second renderer (a new context's) has no copy: the picture comes back from its file.
  std::string error;
  auto fresh = GlRenderer::create(error);
  ASSERT_NE(fresh, nullptr) << error;
  PixelImage again;
  ASSERT_TRUE(fresh->renderToImage(engine.buildFrame(), 1280, 720, again, error)) << error;
  EXPECT_EQ(reloads, 1);
  EXPECT_FALSE(img->holdsPixels());
  EXPECT_EQ(again.rgba, first.rgba);
  // Two empty images would be equal too. The point (100, 100) lies outside both pictures, so a
  // difference shows that something was drawn.
  EXPECT_NE(first.pixel(4, 4), first.pixel(100, 100)) << "the picture is drawn";
}

}  // namespace
}  // namespace rf
