/*
 * Runs the desktop loaders on real files in a temporary folder, and the fake loader on files put
 * into it by the test. A loader's callback runs later, from poll() on the calling thread, so the
 * tests gather results in locals and poll before they look at them. The valid PNG files come from
 * one small image with known pixels, which lets exact values be compared after a decode, a reload
 * or a release. Bad paths and bad data come back from the loaders as failed results, while the
 * image source throws for a missing picture.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "TempFolder.h"
#include "engine/services/AssetLoader.h"
#include "engine/services/fakes/FakeAssetLoader.h"
#include "platform/DesktopAssetLoader.h"
#include "platform/DesktopImageSource.h"
#include "platform/ImageDecoding.h"

namespace rf {
namespace {

// Half cover is 128 of 255, so 200 becomes 200 * 128 / 255, about 100, and 100 and 50 become 50
// and 25.
PixelImage halfClear() {
  // Premultiplied: straight (200, 100, 50) at half cover, and a clear and a solid pixel.
  PixelImage img;
  img.width = 3;
  img.height = 1;
  img.rgba = {100, 50, 25, 128, 0, 0, 0, 0, 10, 20, 30, 255};
  return img;
}

// Gives up after 5000 rounds, at least ten seconds, without failing; the caller's own checks then
// show what is missing. The last poll runs in any case, even when nothing was pending.
template <class Loader>
void pollUntilIdle(Loader& loader) {
  for (int i = 0; i < 5000 && loader.pending() > 0; ++i) {
    loader.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  loader.poll();
}

TEST(AssetPath, StaysInsideTheAssets) {
  // Two dots are fine inside a name, as in a..b, but not as a whole path segment. Empty segments
  // fail too, which covers a doubled and a trailing slash, and so do absolute paths and
  // backslashes.
  struct Case {
    const char* path;
    bool ok;
  } cases[] = {
      {"lang/EN.xml", true}, {"images/tiles/tile_3.png", true},
      {"intro.mp4", true},   {"a..b/c", true},
      {"", false},           {"/etc/passwd", false},
      {"../secret", false},  {"images/../../x", false},
      {"images//x", false},  {"images/./x", false},
      {"dir/", false},       {"a\\..\\b", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSafeAssetPath(c.path), c.ok) << c.path;
}

TEST(DesktopAssetLoader, LoadsFilesAndPicturesOffTheGameThread) {
  test::TempFolder dir;
  dir.write("lang/EN.xml", "<translations/>");
  std::string error;
  ASSERT_TRUE(writePng(halfClear(), (dir.path() / "pic.png").string(), error)) << error;
  // Begins with the PNG signature, so it has to fail in decoding, while notes.txt doesn't even
  // look like a picture.
  dir.write("broken.png", "\x89PNG\r\n\x1a\nnot really");
  dir.write("notes.txt", "plain words");

  std::atomic<int> wakes = 0;  // the workers call the waker
  DesktopAssetLoader loader(dir.str(), [&] { ++wakes; });
  std::map<std::string, FileResult> files;
  std::map<std::string, ImageResult> images;
  for (const char* p : {"lang/EN.xml", "missing.xml", "../outside.xml"}) {
    // p is captured by value, since the loop variable is gone by the time the callback runs.
    loader.loadFile(p, [&files, p](FileResult& r) { files[p] = r; });
  }
  for (const char* p : {"pic.png", "broken.png", "notes.txt", "missing.png"}) {
    loader.loadImage(p, [&images, p](ImageResult& r) { images[p] = r; });
  }
  // Leaves the workers time to finish, so that empty maps point to results being held back rather
  // than still loading.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(files.empty() && images.empty()) << "callbacks wait for the game thread's poll";
  pollUntilIdle(loader);
  // A worker wakes the loop just after handing its result over, so the poll may see the result first.
  for (int i = 0; i < 5000 && wakes == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_GT(wakes, 0);

  // Counted before the lookups, because operator[] would quietly add an entry for a callback that
  // never came.
  ASSERT_EQ(files.size(), 3u);
  EXPECT_TRUE(files["lang/EN.xml"].ok);
  EXPECT_EQ(files["lang/EN.xml"].text(), "<translations/>");
  EXPECT_FALSE(files["missing.xml"].ok);
  EXPECT_FALSE(files["../outside.xml"].ok);
  EXPECT_NE(files["../outside.xml"].error, "");

  ASSERT_EQ(images.size(), 4u);
  ASSERT_TRUE(images["pic.png"].ok) << images["pic.png"].error;
  const PixelImage& img = images["pic.png"].image;
  ASSERT_EQ(img.width, 3);
  // Bytes run red, green, blue, alpha from the top. PNG stores straight colours, so red 100 is
  // saved as about 199, and 199 * 128 / 255 must round back to 100.
  EXPECT_EQ(img.pixel(0, 0), 0x64321980u) << std::hex << img.pixel(0, 0);  // premultiplied again
  EXPECT_EQ(img.pixel(1, 0), 0u);
  EXPECT_EQ(img.pixel(2, 0), 0x0a141effu);
  for (const char* bad : {"broken.png", "notes.txt", "missing.png"}) {
    EXPECT_FALSE(images[bad].ok) << bad;
    EXPECT_NE(images[bad].error, "") << bad;
  }
  // A picture whose pixels are let go reads its file again, on the calling thread.
  ASSERT_TRUE(images["pic.png"].reload);
  std::vector<std::uint8_t> again;
  ASSERT_TRUE(images["pic.png"].reload(again));
  EXPECT_EQ(again, img.rgba);
  // With the file overwritten, reload has to fail rather than hand out the old pixels.
  dir.write("pic.png", "gone");
  EXPECT_FALSE(images["pic.png"].reload(again));
}

TEST(DesktopImageSource, SharesAPictureWhileShownAndReadsItAgainOnceFreed) {
  test::TempFolder dir;
  std::filesystem::create_directories(dir.path() / "images");
  std::string error;
  ASSERT_TRUE(writePng(halfClear(), (dir.path() / "images" / "pic.png").string(), error)) << error;
  DesktopImageSource source(dir.str(), 1);
  auto shown = source.image("pic.png");
  EXPECT_EQ(source.image("pic.png"), shown) << "one picture for every clip that shows it";
  EXPECT_FALSE(shown->holdsPixels()) << "decoded only when drawn or read";
  EXPECT_EQ(shown->width(), 3);
  EXPECT_EQ(shown->height(), 1);
  EXPECT_EQ(shown->alphaAt(1, 0), 0);
  EXPECT_EQ(shown->alphaAt(2, 0), 255);
  shown->releasePixels();
  EXPECT_EQ(shown->pixel(0, 0), (Rgba{100, 50, 25, 128})) << "read back from its file";
  // Kept before the reset, as shown is the test's sole hold on the picture.
  const auto id = shown->textureId();
  shown.reset();
  auto later = source.image("pic.png");
  EXPECT_NE(later->textureId(), id) << "freed once nothing showed it";
  EXPECT_EQ(later->pixel(2, 0), (Rgba{10, 20, 30, 255}));
  EXPECT_THROW(source.image("missing.png"), MissingAsset);
}

TEST(DesktopAssetLoader, DecodesJpegAndRejectsGarbageBytes) {
  test::TempFolder dir;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 160, 220, 255));
  std::string jpg = (dir.path() / "sky.jpg").string();
  ASSERT_EQ(IMG_SaveJPG(s, jpg.c_str(), 95), 0);
  SDL_FreeSurface(s);

  DesktopAssetLoader loader(dir.str());
  ImageResult sky, garbage;
  loader.loadImage("sky.jpg", [&](ImageResult& r) { sky = r; });
  loader.decodeImage({1, 2, 3, 4, 5}, [&](ImageResult& r) { garbage = r; });
  pollUntilIdle(loader);
  ASSERT_TRUE(sky.ok) << sky.error;
  std::uint32_t p = sky.image.pixel(4, 4);
  // JPEG is lossy, so the colours may be a little off; alpha must be exactly 255, as the format
  // stores none.
  EXPECT_NEAR(static_cast<int>(p >> 24), 40, 4);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xff), 160, 4);
  EXPECT_EQ(p & 0xff, 255u);
  EXPECT_FALSE(garbage.ok);
  EXPECT_NE(garbage.error, "");

  // The size each header declares, as the decoder finds it; bytes cut short declare none.
  std::string error;
  ASSERT_TRUE(writePng(halfClear(), (dir.path() / "pic.png").string(), error)) << error;
  for (const auto* name : {"sky.jpg", "pic.png"}) {
    std::ifstream in(dir.path() / name, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PixelImage decoded;
    ASSERT_TRUE(decodePicture(bytes, decoded, error)) << name;
    int width = 0, height = 0;
    ASSERT_TRUE(pictureSize(bytes, width, height)) << name;
    EXPECT_EQ(width, decoded.width) << name;
    EXPECT_EQ(height, decoded.height) << name;
    // For the PNG, 20 bytes hold the signature, the chunk's length and name and the width (8 + 4 +
    // 4 + 4), but not the height.
    bytes.resize(20);
    EXPECT_FALSE(pictureSize(bytes, width, height)) << name;
  }
  int width = 0, height = 0;
  EXPECT_FALSE(pictureSize({1, 2, 3, 4, 5}, width, height));
}

TEST(FakeAssetLoader, CallsBackOnThePollAndFailsUnknownPaths) {
  FakeAssetLoader fake;
  fake.putFile("lang/EN.xml", "<x/>");
  std::vector<std::string> got;
  fake.loadFile("lang/EN.xml", [&](FileResult& r) {
    got.push_back(r.text());
    fake.loadFile("again.xml", [&](FileResult& r2) { got.push_back(r2.ok ? "?" : "missing"); });
  });
  fake.loadImage("nope.png", [&](ImageResult& r) { got.push_back(r.ok ? "?" : "no picture"); });
  EXPECT_TRUE(got.empty());
  // Two, not three: the request made inside the first callback waits for the next poll.
  EXPECT_EQ(fake.poll(), 2);
  EXPECT_EQ(got, (std::vector<std::string>{"<x/>", "no picture"}));
  EXPECT_EQ(fake.pending(), 1);
  fake.poll();
  EXPECT_EQ(got.back(), "missing");
}

}  // namespace
}  // namespace rf
