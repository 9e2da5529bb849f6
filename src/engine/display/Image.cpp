/*
 * Holds a picture's bytes and lets them be dropped and fetched again on demand. Reads go through
 * restore(), which runs the reload if the pixels are gone; writes go through own(), which also
 * gives up the reload, so a changed picture can no longer be released. Before freeing,
 * releasePixels() stores coverage bits and opacity, from which alphaAt() and opaque() then answer.
 * Ids of destroyed images gather in one list until takeReleased() empties it.
 */
#include "engine/display/Image.h"

#include <algorithm>
#include <stdexcept>

#include "core/Log.h"

namespace rf {

namespace {
std::uint64_t nextId = 1;
std::vector<std::uint64_t>& released() {
  static std::vector<std::uint64_t> ids;
  return ids;
}
constexpr std::size_t kBitsPerWord = 64;
}  // namespace

// Negative sizes become 0, and a density that is not above 0 becomes 1.
Image::Image(int width, int height, double density)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      density_(density > 0 ? density : 1.0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0),
      id_(nextId++) {}

// Starts from an empty image to get an id without allocating a buffer that would be replaced at
// once.
Image::Image(int width, int height, std::vector<std::uint8_t> rgba, double density) : Image(0, 0, density) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_ = std::move(rgba);
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

std::shared_ptr<Image> Image::decodedLater(int width, int height, double density, Reload reload) {
  // Built at size 0 so that no pixels are allocated; the real size is set afterwards.
  auto image = std::make_shared<Image>(0, 0, density);
  image->width_ = std::max(0, width);
  image->height_ = std::max(0, height);
  image->reload_ = std::move(reload);
  image->released_ = image->reload_ != nullptr;
  if (!image->released_)
    image->pixels_.resize(static_cast<std::size_t>(image->width_) * image->height_ * 4, 0);
  return image;
}

Image::~Image() { released().push_back(id_); }

Rgba Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  restore();
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

std::uint8_t Image::alphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // A picture never decoded yet has no coverage: its pixels are read, and kept until drawn.
  if (!released_ || !coverageKnown_) return pixel(x, y).a;
  // Once coverage is known, an empty list means that every pixel is covered.
  if (covered_.empty()) return 255;
  const std::size_t at =
      static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  // Pixel 70 is bit 6 of word 1.
  return (covered_[at / kBitsPerWord] >> (at % kBitsPerWord)) & 1U ? 255 : 0;
}

std::uint8_t* Image::data() {
  own();
  return pixels_.data();
}

const std::uint8_t* Image::data() const {
  restore();
  return pixels_.data();
}

void Image::releasePixels() const {
  if (!releasable()) return;
  // Worked out while the pixels are at hand, so a press never waits for the file.
  if (!coverageKnown_) keepCoverage();
  // Called for the answer it caches, since opaque() cannot read the pixels once they are freed.
  opaque();
  // Swapping with an empty vector gives the memory back, which clear() would not promise.
  std::vector<std::uint8_t>().swap(pixels_);
  released_ = true;
}

void Image::keepCoverage() const {
  const std::size_t count = pixels_.size() / 4;
  // Rounded up to whole words: 100 pixels take two, the second using 36 bits.
  std::vector<std::uint64_t> covered((count + kBitsPerWord - 1) / kBitsPerWord, 0);
  bool all = true;
  for (std::size_t word = 0; word < covered.size(); ++word) {
    const std::size_t first = word * kBitsPerWord;
    const std::size_t n = std::min(kBitsPerWord, count - first);
    const std::uint8_t* alpha = pixels_.data() + first * 4 + 3;
    std::uint64_t bits = 0;
    for (std::size_t k = 0; k < n; ++k) bits |= std::uint64_t{alpha[k * 4] != 0} << k;
    covered[word] = bits;
    // A full word is compared apart, because shifting a 64-bit value by 64 is undefined.
    all = all && bits == (n == kBitsPerWord ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1);
  }
  if (all) covered.clear();
  covered_ = std::move(covered);
  coverageKnown_ = true;
}

void Image::restore() const {
  if (!released_) return;
  const std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
  std::vector<std::uint8_t> rgba;
  if (!reload_(rgba) || rgba.size() != size) {
    // The file is gone or changed under the game: show the picture clear rather than stale bytes.
    // What it shows from now on is its own, so nothing tries the file again every frame.
    log::error("a picture could not be read from its file; it shows clear");
    rgba.assign(size, 0);
    reload_ = nullptr;
  }
  pixels_ = std::move(rgba);
  released_ = false;
}

void Image::own() {
  // Must run while the reload is still set, or released pixels could not be fetched.
  restore();
  if (!reload_) return;
  reload_ = nullptr;
  std::vector<std::uint64_t>().swap(covered_);
  coverageKnown_ = false;
}

// Leaves version() alone, unlike fill(), so opaque() keeps its cached answer until markChanged()
// is called.
void Image::setPixel(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  own();
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::setStraight(int x, int y, Rgba c) {
  // Adding 127 rounds to nearest: 150 at alpha 100 gives 59, where plain division gives 58.
  auto pre = [&](std::uint8_t v) { return static_cast<std::uint8_t>((v * c.a + 127) / 255); };
  setPixel(x, y, {pre(c.r), pre(c.g), pre(c.b), c.a});
}

void Image::fill(Rgba c) {
  own();
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
  markChanged();
}

bool Image::opaque() const {
  if (released_) return opaqueRead_ == version_ && opaque_;
  // The read version starts at 0 and version_ at 1, so the first call with pixels held scans them.
  if (opaqueRead_ != version_) {
    opaqueRead_ = version_;
    opaque_ = !pixels_.empty();
    for (std::size_t i = 3; opaque_ && i < pixels_.size(); i += 4) opaque_ = pixels_[i] == 255;
  }
  return opaque_;
}

void Image::takeReleased(std::vector<std::uint64_t>& out) {
  auto& ids = released();
  out.insert(out.end(), ids.begin(), ids.end());
  // Emptied after the copy, so an id is handed out only once.
  ids.clear();
}

}  // namespace rf
