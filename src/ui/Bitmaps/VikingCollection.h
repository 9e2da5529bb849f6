#pragma once
// The viking portrait sheet as a cache of its own, with the rule that names a viking's portrait
// in the sheet. Its table holds only the sheet, so looking a portrait up in it finds nothing.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/Cards/UnitCard.h"
#include "model/rules/GAMERULES.h"
#include "ui/Bitmaps/ImageCache.h"

namespace rf {

class VikingCollection : public ImageCache<VikingCollection> {
 public:
  static inline std::vector<std::string> loadedImages;

  static void loadBitmaps(const std::vector<std::string>& names, Completion done) {
    std::erase_if(loadedImages, [&](const std::string& key) {
      if (std::find(names.begin(), names.end(), key) != names.end()) return false;
      removeBitmapData(key);
      return true;
    });
    if (!has("vikings") && std::find(loadedImages.begin(), loadedImages.end(), "vikings") == loadedImages.end()) {
      loadedImages.push_back("vikings");
    }
    loadBatch({{"vikings.png", "vikings"}}, true, std::move(done));
  }

  // UNIT1_M_1, UNIT2_CHIEFTAIN_F_3, SHAMAN_F_2: the unit type for vikings without a profession,
  // the type and "_CHIEFTAIN" for chieftains, else the profession; then the gender and tier.
  static std::string getBitmapString(std::string_view unitType, std::string_view profession, int gender, int tier,
                                     std::string_view noProfession = "Z_DEFAULT") {
    std::string name = profession == noProfession ? std::string(unitType)
                       : profession == "CHIEFTAIN" ? std::string(unitType) + "_CHIEFTAIN"
                                                   : std::string(profession);
    return name + (gender == 0 ? "_M" : "_F") + "_" + std::to_string(tier);
  }

  static std::string getBitmapString(const UnitCard& card) {
    return getBitmapString(card.unitType, card.profession, static_cast<int>(card.gender),
                           static_cast<int>(card.tier), GAMERULES::MOB_PROFESSION_DEFAULT);
  }
  // Looks the card's portrait up in a table that only ever holds the sheet: nothing is found.
  static std::shared_ptr<Bitmap> getBitmap(const UnitCard& card) { return ImageCache::getBitmap(getBitmapString(card)); }

  static void reset() {
    ImageCache::reset();
    loadedImages.clear();
  }
};

}  // namespace rf
