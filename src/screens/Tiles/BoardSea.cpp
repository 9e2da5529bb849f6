#include "screens/Tiles/BoardSea.h"

#include <cmath>
#include <string>

#include "core/Log.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/Bitmap.h"

namespace rf {

void BoardSea::configure() {
  left_ = std::stod(param("left", "0"));
  top_ = std::stod(param("top", "0"));
  width_ = std::stod(param("width", "0"));
  height_ = std::stod(param("height", "0"));
}

void BoardSea::init(int board) {
  removeChildren();
  std::shared_ptr<Image> picture;
  const std::string path = "board/sea_" + std::to_string(board) + ".jpg";
  try {
    picture = ClipLibrary::current()->images().image(path);
  } catch (const std::exception& e) {
    log::warn("NULL BITMAP: " + path);
    return;
  }
  const int across = static_cast<int>(std::ceil(width_ / kSquare));
  const int down = static_cast<int>(std::ceil(height_ / kSquare));
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      auto square = std::make_shared<Bitmap>(picture);
      square->setPosition(left_ + column * kSquare, top_ + row * kSquare);
      // Each square is sized in units whatever the picture's density, and overlaps the next by
      // a hair so that no seam shows between them when the board is scaled.
      square->setWidth(kSquare + 1);
      square->setHeight(kSquare + 1);
      addChild(square);
    }
  }
}

}  // namespace rf
