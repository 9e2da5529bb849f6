#include "engine/display/Image.h"

#include <algorithm>
#include <stdexcept>

namespace rf {

namespace {
std::uint64_t nextId = 1;
std::vector<std::uint64_t>& released() {
  static std::vector<std::uint64_t> ids;
  return ids;
}
}  // namespace

Image::Image(int width, int height, double density)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      density_(density > 0 ? density : 1.0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0),
      id_(nextId++) {}

Image::Image(int width, int height, std::vector<std::uint8_t> rgba, double density) : Image(0, 0, density) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_ = std::move(rgba);
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

Image::~Image() { released().push_back(id_); }

Rgba Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::setStraight(int x, int y, Rgba c) {
  auto pre = [&](std::uint8_t v) { return static_cast<std::uint8_t>((v * c.a + 127) / 255); };
  setPixel(x, y, {pre(c.r), pre(c.g), pre(c.b), c.a});
}

void Image::fill(Rgba c) {
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
  markChanged();
}

bool Image::opaque() const {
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
  ids.clear();
}

}  // namespace rf
