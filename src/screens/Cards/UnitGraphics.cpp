/*
 * Finds a viking's frame in the shared sheet by its key and lays a bitmap cropped to that frame at
 * the bottom of the clip. Frame lookups are cached for all views together.
 */
#include "screens/Cards/UnitGraphics.h"

#include <map>
#include <optional>
#include <string>

#include "core/Log.h"
#include "ui/Bitmaps/SheetCollection.h"
#include "ui/Bitmaps/VikingCollection.h"
#include "ui/SpriteSheets/FrameList.h"
#include "ui/SpriteSheets/SPRITESHEETS.h"

namespace rf {
namespace {

// Frames found in the viking frame list, so that a strip of hundreds of cards reads it once.
std::optional<Rect> portraitFrame(const std::string& key) {
  static std::string description;
  static std::map<std::string, std::optional<Rect>, std::less<>> frames;
  // The cached frames belong to one frame list; when the list's text changes they are dropped, or
  // portraits would be cut at the old places.
  if (description != SPRITESHEETS::vikingsSheetData) {
    description = SPRITESHEETS::vikingsSheetData;
    frames.clear();
  }
  auto it = frames.find(key);
  // A key that isn't found is cached too, as an empty result.
  if (it == frames.end()) it = frames.emplace(key, findFrame(description, key)).first;
  return it->second;
}

}  // namespace

UnitGraphics::UnitGraphics() { stop(); }

void UnitGraphics::init(const UnitCard& card, bool) {
  // The old portrait goes first, so a failed lookup leaves no picture rather than another
  // viking's.
  if (portrait_) {
    removeChild(portrait_.get());
    portrait_.reset();
  }
  const std::string key = VikingCollection::getBitmapString(card);
  auto sheet = SheetCollection::getBitmap("vikings");
  if (!sheet || !sheet->image()) return;
  const auto frame = portraitFrame(key);
  if (!frame) {
    log::warn("no portrait \"" + key + "\" in the viking sheet");
    return;
  }
  portrait_ = std::make_shared<Bitmap>(sheet->image(), true);
  portrait_->setSourceRect(*frame);
  addChildAt(portrait_, 0);
}

}  // namespace rf
