/*
 * Starts the four reads and counts them down in their callbacks, so the order in which they finish
 * does not matter. Each callback shares ownership of the counter and of done, which keeps both
 * alive after load has returned.
 */
#include "ui/SpriteSheets/SPRITESHEETS.h"

#include <memory>

#include "core/Log.h"
#include "engine/services/AssetLoader.h"

namespace rf {
namespace {

struct Description {
  const char* path;
  std::string* text;
};

}  // namespace

void SPRITESHEETS::load(AssetLoader& loader, std::function<void()> done) {
  const Description all[] = {{"images/vikings.json", &vikingsSheetData},
                             {"images/empire/BOSSES.json", &bossesSheetData},
                             {"images/mining/MINING.json", &miningSheetData},
                             {"images/album/ALBUM.json", &albumSheetData}};
  auto left = std::make_shared<int>(static_cast<int>(std::size(all)));
  auto finish = std::make_shared<std::function<void()>>(std::move(done));
  for (const auto& d : all) {
    loader.loadFile(d.path, [left, finish, text = d.text](FileResult& result) {
      if (result.ok) {
        *text = result.text();
      } else {
        // This also drops the text of an earlier load, so a failed read does not leave an old list
        // in use.
        text->clear();
        log::warn("frame list unreadable: " + result.path + " (" + result.error + ")");
      }
      // Failures count down as well, or done would not be reached; an empty done is allowed.
      if (--*left == 0 && *finish) (*finish)();
    });
  }
}

}  // namespace rf
