#pragma once
// A picture kept on the CPU as premultiplied RGBA (bytes in R, G, B, A order). Hit tests and
// drawing into images read these pixels; a renderer uploads them on demand, keyed by
// textureId(), and uploads again when version() moves. `density` is pixels per stage unit, so an
// image made for a 2x screen is 2 and shows at half its pixel size.
#include <cstdint>
#include <memory>
#include <vector>

namespace rf {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

class Image {
 public:
  Image(int width, int height, double density = 1.0);
  // Takes decoded premultiplied RGBA rows (width * height * 4 bytes; a short buffer is padded).
  Image(int width, int height, std::vector<std::uint8_t> premultipliedRgba, double density = 1.0);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  static std::shared_ptr<Image> create(int width, int height, double density = 1.0) {
    return std::make_shared<Image>(width, height, density);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  double density() const { return density_; }
  double unitWidth() const { return width_ / density_; }
  double unitHeight() const { return height_ / density_; }

  Rgba pixel(int x, int y) const;  // transparent outside
  void setPixel(int x, int y, Rgba premultiplied);
  void fill(Rgba premultiplied);
  std::uint8_t alphaAt(int x, int y) const { return pixel(x, y).a; }
  // Straight (non-premultiplied) colour, as decoders produce; premultiplies in place.
  void setStraight(int x, int y, Rgba straight);

  std::uint8_t* data() { return pixels_.data(); }
  const std::uint8_t* data() const { return pixels_.data(); }
  int stride() const { return width_ * 4; }

  // Whether every pixel is fully opaque (read from the pixels once a version).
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
  std::vector<std::uint8_t> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  mutable std::uint64_t opaqueRead_ = 0;  // the version opaque_ was read at
  mutable bool opaque_ = false;
};

}  // namespace rf
