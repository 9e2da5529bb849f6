/*
 * Looks up a named rectangle with findFrame and copies its pixels into a new image with cutImage.
 * The copy is clipped against the sheet, but the result keeps the full size asked for.
 */
#include "ui/SpriteSheets/SpriteSheetBitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "ui/SpriteSheets/FrameList.h"

namespace rf {

std::shared_ptr<Image> cutImage(const Image& source, int x, int y, int width, int height) {
  auto out = Image::create(std::max(width, 0), std::max(height, 0), source.density());
  // With x = -3 and width 10, columns 0 to 6 of the source are copied to columns 3 to 9 of the
  // result.
  const int left = std::max(x, 0), right = std::min(x + width, source.width());
  // Without this test a rectangle beside the source would give a negative width, which turns into
  // a huge byte count in memcpy.
  if (right <= left) return out;
  for (int row = std::max(y, 0); row < std::min(y + height, source.height()); ++row) {
    // Byte offsets are reckoned in the pointer's width, not in int.
    const std::ptrdiff_t to = std::ptrdiff_t{row - y} * out->stride() + std::ptrdiff_t{left - x} * 4;
    const std::ptrdiff_t from = std::ptrdiff_t{row} * source.stride() + std::ptrdiff_t{left} * 4;
    std::memcpy(out->data() + to, source.data() + from, static_cast<std::size_t>(right - left) * 4);
  }
  out->markChanged();
  return out;
}

SpriteSheetBitmap::SpriteSheetBitmap(const Bitmap* sheet, std::string_view description, std::string_view key,
                                     bool)
    : Bitmap(nullptr, true) {
  // This return and the next leave the bitmap with the null image it was constructed with.
  if (!sheet || !sheet->image()) return;
  const auto frame = findFrame(description, key);
  if (!frame) return;
  setImage(cutImage(*sheet->image(), static_cast<int>(frame->x), static_cast<int>(frame->y),
                    static_cast<int>(frame->width), static_cast<int>(frame->height)));
}

}  // namespace rf
