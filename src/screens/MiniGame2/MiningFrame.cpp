/*
 * Builds the named frame from one fixed sheet and shifts it back by half its size.
 */
#include "screens/MiniGame2/MiningFrame.h"

#include <string>

#include "ui/Bitmaps/MiningBitmaps.h"
#include "ui/SpriteSheets/SPRITESHEETS.h"
#include "ui/SpriteSheets/SpriteSheetBitmap.h"

namespace rf {
namespace {
constexpr std::string_view kSheet = "MINING.png";
}

MiningFrame::MiningFrame(std::string_view frame, bool mirrored) {
  auto sheet = MiningBitmaps::has(kSheet) ? MiningBitmaps::getBitmap(kSheet) : nullptr;
  picture_ = std::make_shared<SpriteSheetBitmap>(sheet.get(), SPRITESHEETS::miningSheetData, frame);
  picture_->setX(-picture_->width() / 2);
  picture_->setY(-picture_->height() / 2);
  addChild(picture_);
  // The picture is already centred on this sprite's origin, so the flip turns it over in place.
  if (mirrored) setScaleX(-1);
}

}  // namespace rf
