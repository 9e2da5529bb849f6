#pragma once
// A decoded picture in memory: rows top to bottom, four bytes a pixel in the order red, green,
// blue, alpha, with the colour already multiplied by alpha (what the renderer blends with).
#include <cstdint>
#include <vector>

namespace rf {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, premultiplied

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint32_t pixel(int x, int y) const {  // 0xRRGGBBAA, for tests and hit tests
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  }
};

}  // namespace rf
