#include "ui/SpriteSheets/SpriteSheetBitmap.h"

#include <algorithm>
#include <cstring>

#include "ui/SpriteSheets/FrameList.h"

namespace rf {

std::shared_ptr<Image> cutImage(const Image& source, int x, int y, int width, int height) {
  auto out = Image::create(std::max(width, 0), std::max(height, 0), source.density());
  const int left = std::max(x, 0), right = std::min(x + width, source.width());
  if (right <= left) return out;
  for (int row = std::max(y, 0); row < std::min(y + height, source.height()); ++row) {
    std::memcpy(out->data() + (row - y) * out->stride() + (left - x) * 4,
                source.data() + row * source.stride() + left * 4, static_cast<std::size_t>(right - left) * 4);
  }
  out->markChanged();
  return out;
}

SpriteSheetBitmap::SpriteSheetBitmap(const Bitmap* sheet, std::string_view description, std::string_view key,
                                     bool)
    : Bitmap(nullptr, true) {
  if (!sheet || !sheet->image()) return;
  const auto frame = findFrame(description, key);
  if (!frame) return;
  setImage(cutImage(*sheet->image(), static_cast<int>(frame->x), static_cast<int>(frame->y),
                    static_cast<int>(frame->width), static_cast<int>(frame->height)));
}

}  // namespace rf
