#pragma once
// A picture kept on the CPU as premultiplied RGBA (bytes in R, G, B, A order). Hit tests and
// drawing into images read these pixels; a renderer uploads them on demand, keyed by
// textureId(), and uploads again when version() moves. `density` is pixels per stage unit, so an
// image made for a 2x screen is 2 and shows at half its pixel size.
//
// A picture read from a file can let its pixels go once a renderer holds its own copy
// (releasePixels), or be made without them (decodedLater); anything that reads or changes them
// later gets them back through the reload it was given.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rf {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

class Image {
 public:
  // Reads the rows again as they were first given (width * height * 4 bytes, premultiplied);
  // false when they cannot be had.
  using Reload = std::function<bool(std::vector<std::uint8_t>& premultipliedRgba)>;

  Image(int width, int height, double density = 1.0);
  // Takes decoded premultiplied RGBA rows (width * height * 4 bytes; a short buffer is padded).
  Image(int width, int height, std::vector<std::uint8_t> premultipliedRgba, double density = 1.0);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  static std::shared_ptr<Image> create(int width, int height, double density = 1.0) {
    return std::make_shared<Image>(width, height, density);
  }

  // A picture whose file declares its size, decoded through `reload` only when first drawn or
  // read: a clip's hidden frames and screens never opened then hold no pixels.
  static std::shared_ptr<Image> decodedLater(int width, int height, double density, Reload reload);

  int width() const { return width_; }
  int height() const { return height_; }
  double density() const { return density_; }
  double unitWidth() const { return width_ / density_; }
  double unitHeight() const { return height_ / density_; }

  Rgba pixel(int x, int y) const;  // transparent outside
  void setPixel(int x, int y, Rgba premultiplied);
  void fill(Rgba premultiplied);
  // Hit tests read only whether a pixel is covered. A picture that lets its pixels go keeps
  // one bit a pixel of its coverage, so hit tests need no pixels; with the pixels gone, the
  // answer is 255 for covered and 0 for clear.
  std::uint8_t alphaAt(int x, int y) const;
  // Straight (non-premultiplied) colour, as decoders produce; premultiplies in place.
  void setStraight(int x, int y, Rgba straight);

  // Writing takes the picture as its own: it no longer matches its file and keeps its pixels.
  std::uint8_t* data();
  const std::uint8_t* data() const;
  int stride() const { return width_ * 4; }

  void setReload(Reload reload) { reload_ = std::move(reload); }
  // Whether the pixels are held and could be had again after releasePixels.
  bool releasable() const { return reload_ && !released_; }
  bool holdsPixels() const { return !released_; }
  // Frees the pixels of a releasable picture (a renderer has its copy), keeping its coverage;
  // nothing otherwise. Const, as a cache is: what the picture shows does not change.
  void releasePixels() const;
  // Whether every pixel is fully opaque (read from the pixels once a version). A picture not
  // decoded yet counts as not opaque until its pixels are first at hand.
  bool opaque() const;

  std::uint64_t textureId() const { return id_; }
  std::uint64_t version() const { return version_; }
  void markChanged() { ++version_; }

  // Texture ids of images destroyed since the last call; the render list hands them on.
  static void takeReleased(std::vector<std::uint64_t>& out);

 private:
  int width_;
  int height_;
  double density_;
  void restore() const;
  void keepCoverage() const;
  void own();

  mutable std::vector<std::uint8_t> pixels_;
  // Once known: one bit a pixel, set where alpha is above 0; empty when every pixel is covered.
  mutable std::vector<std::uint64_t> covered_;
  mutable bool coverageKnown_ = false;
  mutable bool released_ = false;
  mutable Reload reload_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  mutable std::uint64_t opaqueRead_ = 0;  // the version opaque_ was read at
  mutable bool opaque_ = false;
};

}  // namespace rf
